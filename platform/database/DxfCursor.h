// Reads the tags of a record in their order, for classes in which a group code occurs many times.
#pragma once

#include "platform/database/DxfFiler.h"

class DxfCursor {
public:
    // At the first tag of this code within the filer's scope; at the end when there is none.
    DxfCursor(const DxfInFiler& in, int firstCode) : m_tags(in.tags())
    {
        while (!m_tags.empty() && !isAt(firstCode))
            m_tags = m_tags.subspan(1);
    }

    bool isAt(int code, std::size_t ahead = 0) const { return ahead < m_tags.size() && m_tags[ahead].code == code; }
    // Takes the next tag and passes it when it has this code; otherwise gives null and stays.
    DxfTag* next(int code)
    {
        if (!isAt(code))
            return nullptr;
        DxfTag* tag = &m_tags.front();
        tag->take();
        m_tags = m_tags.subspan(1);
        return tag;
    }

    double real(int code, double fallback = 0)
    {
        DxfTag* tag = next(code);
        return tag ? tag->real() : fallback;
    }
    int integer(int code, int fallback = 0)
    {
        DxfTag* tag = next(code);
        return tag ? tag->integer() : fallback;
    }
    AcGePoint2d point2d(int code) { return {real(code), real(code + 10)}; }
    AcGePoint3d point(int code) { return {real(code), real(code + 10), real(code + 20)}; }
    // A count and the values after it. Counts are never trusted: the list is as long as the values go.
    std::vector<double> reals(int countCode, int code)
    {
        next(countCode);
        std::vector<double> values;
        while (isAt(code))
            values.push_back(real(code));
        return values;
    }

private:
    std::span<DxfTag> m_tags;
};
