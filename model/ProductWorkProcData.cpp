#include "model/ProductWorkProcData.h"

#include <array>
#include <cmath>

bool CProductBlkPaste::operator==(const CProductBlkPaste& other) const
{
    const auto sameSize = [&](auto size) { return std::abs(this->*size - other.*size) <= 0.0001; };
    const auto sameText = [&](auto text) { return (this->*text).EqualsNoCase(other.*text); };
    using P = CProductBlkPaste;
    return m_Index == other.m_Index && m_ProcessFlag == other.m_ProcessFlag &&
           std::ranges::all_of(
               std::array{&P::m_Length, &P::m_Width, &P::m_OuterR, &P::m_InnerR, &P::m_Thickness, &P::m_Height},
               sameSize) &&
           std::ranges::all_of(std::array{&P::m_LengthText, &P::m_WidthText, &P::m_ThicknessText, &P::m_KindNM,
                                          &P::m_KindCD, &P::m_MaterialNM, &P::m_MaterialCD},
                               sameText);
}

bool CProductBlkPaste::operator!=(const CProductBlkPaste& other) const
{
    return !operator==(other) || m_Count != other.m_Count;
}
