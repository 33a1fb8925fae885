/*
 * Compares pasted pieces, merges equal ones into one entry with a summed count, and finds a
 * measured length by its definition. MergePaste relies on operator== leaving the count out, since
 * pieces that differ just in number must meet in one entry.
 */
#include "model/ProductWorkProcData.h"

#include "platform/system/Error.h"

#include <array>
#include <cmath>

bool CProductBlkPaste::operator==(const CProductBlkPaste& other) const
{
    // Equality within a tolerance does not carry over: 1.0 equals 1.00008, which equals 1.00016,
    // yet the first and last differ.
    const auto sameSize = [&](auto size) { return std::abs(this->*size - other.*size) <= 0.0001; };
    const auto sameText = [&](auto text) { return (this->*text).EqualsNoCase(other.*text); };
    using P = CProductBlkPaste;
    // m_ArcLength, m_KindUnit and m_ShapeType are not compared, so a merged piece keeps those of
    // the entry already held.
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

CWorkProcDrawDist* CProductWorkProcData::FindDist(int drawIndex)
{
    const auto found = std::ranges::find(m_Dists, drawIndex, &CWorkProcDrawDist::m_DrawIndex);
    // The pointer leads into m_Dists itself, so a change made through it changes the stored entry.
    return found == m_Dists.end() ? nullptr : &*found;
}

void CProductWorkProcData::MergePaste(const CProductBlkPaste& piece)
{
    const auto found = std::ranges::find_if(m_Pastes, [&](const CProductBlkPaste& held) { return held == piece; });
    // A piece becomes a product, which counts in 16 bits.
    const long long count = piece.m_Count + (found == m_Pastes.end() ? 0LL : found->m_Count);
    // Checked before anything is changed, so a throw leaves the list as it was: 32767 held plus 1
    // more is refused. The sum is taken in long long and cannot overflow first.
    if (!std::in_range<short>(count))
        throw Error(Format(L"粘接件的数量 %d 超出范围", count));
    if (found == m_Pastes.end())
        m_Pastes.Add(piece);
    else
        found->m_Count += piece.m_Count;
}
