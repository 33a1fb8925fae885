// What all the module's jigs share: a prompt, the point that the cursor is at, and one drag.
#pragma once

#include "platform/editor/Jig.h"

class CDragJig : public AcEdJig {
public:
    // RTCAN when the user cancels, else RTNORM.
    int StartDrag();
    // The same, with a prompt that is a pattern for Format.
    template <class First, class... More>
    int StartDrag(const First& first, const More&... more)
    {
        return DragOnce(Format(m_Prompt.View(), first, more...));
    }

    // Whether the drag ended with a point, rather than with Enter.
    bool WasPicked() const { return m_wasPicked; }
    const AcGePoint3d& GetCurPoint() const { return m_Cursor; }

    DragStatus sampler() override { return Sample({}); }

    CString m_Prompt;

protected:
    // kNoChange while the cursor rests.
    DragStatus Sample(const std::optional<AcGePoint3d>& rubberBandFrom);

    AcGePoint3d m_Cursor;

private:
    int DragOnce(const CString& prompt);

    bool m_hasSampled = false;
    bool m_wasPicked = false;
};
