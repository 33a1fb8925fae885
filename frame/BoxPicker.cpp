#include "frame/BoxPicker.h"

#include "frame/DrawRectJig.h"
#include "platform/database/Open.h"
#include "platform/database/Polyline.h"
#include "platform/editor/Input.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"

namespace {

constexpr int kShortcutMenus = 11;

// Raw input does not say which keys were down, so the mouse messages are watched for as long as this lives.
class ShiftWatcher {
public:
    ShiftWatcher()
    {
        s_isDown = false;
        acedRegisterFilterWinMsg(Watch);
    }
    ~ShiftWatcher() { acedRemoveFilterWinMsg(Watch); }
    ShiftWatcher(const ShiftWatcher&) = delete;
    ShiftWatcher& operator=(const ShiftWatcher&) = delete;

    bool IsDown() const { return s_isDown; }

private:
    static bool Watch(const WindowMessage& message)
    {
        s_isDown = message.wParam & WindowMessage::kShift;
        return false;
    }

    static inline bool s_isDown = false;
};

struct Answer {
    RawInput input;
    bool withShift;
};

Answer WaitForClickOrKey()
{
    const ShiftWatcher shift;
    for (;;)
        if (const RawInput input = acedGrRead(); input.kind != RawInput::Kind::Move)
            return {input, shift.IsDown()};
}

} // namespace

BoxPicker::BoxPicker(SelectionFilter packable, const AcDbObjectIdArray& picked)
    : m_packable(std::move(packable)), m_candidates(acedSSGetAll(m_packable)),
      m_rightClickMode(L"SHORTCUTMENU", kShortcutMenus)
{
    m_tip.Create(CNoteTipDlg::IDD);
    const CRect size = m_tip.GetWindowRect();
    m_tip.MoveWindow({0, 0, size.Width(), size.Height()});
    m_tip.ShowWindow(true);
    Pick(picked);
}

BoxPicker::~BoxPicker()
{
    TakeOut(AcDbObjectIdArray(m_picked.ids()));
}

std::optional<AcDbObjectIdArray> BoxPicker::Run()
{
    for (;;) {
        m_tip.SetTipText(BoxTotalsText(m_picked.ids()));
        acutPrintf(L"\n 请选择要编箱号的产品<退出>:");
        const auto [input, takesOut] = WaitForClickOrKey();
        if (input.kind == RawInput::Kind::Key || input.kind == RawInput::Kind::Cancel)
            return input.kind == RawInput::Kind::Key ? std::optional(m_picked.ids()) : std::nullopt;

        const AcDbObjectIdArray labels = LabelsMeantBy(input, takesOut);
        takesOut ? TakeOut(labels) : Pick(labels);
    }
}

AcDbObjectIdArray BoxPicker::LabelsMeantBy(const RawInput& input, bool takesOut)
{
    if (input.kind == RawInput::Kind::Crossing)
        return acedSSGetCrossing(input.point, input.corner, m_packable).ids();
    if (input.kind == RawInput::Kind::Pick)
        if (const SelectionSet clicked = acedSSGetAt(input.point, m_packable))
            return clicked.ids();
    return DragRectangle(input.point, takesOut);
}

AcDbObjectIdArray BoxPicker::DragRectangle(const AcGePoint3d& corner, bool takesOut)
{
    AcDbPolyline rectangle;
    CDrawRectJig jig(UcsToWorld(corner), &rectangle, m_candidates.ids(), m_picked.ids(), &m_tip, takesOut);
    jig.m_Prompt = L"\n 请选择产品<退出>:";
    return jig.StartDrag() == RTNORM ? jig.InRectangle() : AcDbObjectIdArray();
}

void BoxPicker::Pick(const AcDbObjectIdArray& labels)
{
    for (const AcDbObjectId id : labels)
        if (m_candidates.remove(id) && m_picked.add(id))
            Peek<AcDbEntity>(id)->highlight();
}

void BoxPicker::TakeOut(const AcDbObjectIdArray& labels)
{
    for (const AcDbObjectId id : labels)
        if (const auto* label = Peek<AcDbEntity>(id); m_picked.remove(id) && m_candidates.add(id) && label)
            label->unhighlight();
}
