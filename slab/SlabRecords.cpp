/*
 * Reads slab records out of photograph names, judges their sizes and puts records in order.
 * SlabFromName keeps the text of each size beside its number, so that FaultsOfNamedSizes can later
 * quote what the name said. An unreadable size becomes 0, which the checks of usable sizes refuse.
 */
#include "slab/SlabRecords.h"

#include "base/PartitionSort.h"
#include "base/StringUtil.h"
#include "model/XDataUtil.h"

#include <algorithm>
#include <cwctype>

namespace {

// Positions in the name when it is split at the underscores, counted from 0; those without an
// enumerator are not read.
enum NameField { kMaterial = 1, kLiaoHao = 4, kZaHao, kPianHao, kHeight, kWidth, kThickness };

// Number before text puts "9" ahead of "10". "07" and "7" have equal numbers but differ as text,
// so their slabs do not mix; the yield report relies on equal 料号 standing together.
bool ComesBefore(const CDaBanInfo& a, const CDaBanInfo& b)
{
    if (a.m_LiaoHao.EqualsNoCase(b.m_LiaoHao))
        return a.m_PianHao.ToInt() < b.m_PianHao.ToInt();
    if (a.m_LiaoHao.ToInt() != b.m_LiaoHao.ToInt())
        return a.m_LiaoHao.ToInt() < b.m_LiaoHao.ToInt();
    return a.m_LiaoHao.CompareNoCase(b.m_LiaoHao) < 0;
}

// As a size is read: blanks, a sign, then digits with or without a decimal point; a unit may follow, as in "25mm". A
// number that more digits follow, as "1,900" or "0x10", is no size: its first part would be taken for all of it.
bool IsReadableSize(const CString& text)
{
    std::wstring_view rest = text.View();
    while (!rest.empty() && std::iswspace(rest.front()))
        rest.remove_prefix(1);
    // "1e3" is taken whole. "25mm" leaves "mm", which has no digit and passes as a unit, while
    // "25mm2" leaves a digit and is refused.
    const std::wstring_view number = rest.substr(0, rest.find_first_not_of(L"+-.0123456789eE"));
    std::wstring_view digits = number;
    if (!digits.empty() && (digits.front() == L'+' || digits.front() == L'-'))
        digits.remove_prefix(1);
    // The point may come first, so ".5" is readable, but a sign or a point alone is not.
    if (!digits.empty() && digits.front() == L'.')
        digits.remove_prefix(1);
    return !digits.empty() && std::iswdigit(digits.front()) &&
           std::ranges::none_of(rest.substr(number.size()), [](wchar_t c) { return std::iswdigit(c) != 0; });
}

double SizeOfField(const CString& text)
{
    return IsReadableSize(text) ? text.ToDouble() : 0;
}

CString FaultOfSide(const wchar_t* field, const CString& text, double side)
{
    if (!IsReadableSize(text))
        return Format(L"%s\"%s\"不是数字", field, text);
    // Written as a negation so that a NaN is caught as well.
    if (!(side > 0))
        return Format(L"%s\"%s\"不是正数", field, text);
    if (side > kLongestSlabSide)
        return Format(L"%s\"%s\"超过%g米", field, text, kLongestSlabSide / 1000);
    return {};
}

} // namespace

bool IsUsableSlabSide(double side)
{
    return side > 0 && side <= kLongestSlabSide;
}

bool HasUsableSize(const CDaBanInfo& slab)
{
    // The thickness does not matter here, as it has no part in the area.
    return IsUsableSlabSide(slab.m_Height) && IsUsableSlabSide(slab.m_Width);
}

CString FaultsOfNamedSizes(const CDaBanInfo& slab)
{
    // Without any of the three, one phrase replaces three. If only some are empty, each empty one
    // is reported as not a number.
    if (slab.m_HeightText.IsEmpty() && slab.m_WidthText.IsEmpty() && slab.m_ThicknessText.IsEmpty())
        return L"没有高、宽、厚";
    CStringArray faults;
    for (const CString& fault :
         {FaultOfSide(L"高", slab.m_HeightText, slab.m_Height), FaultOfSide(L"宽", slab.m_WidthText, slab.m_Width),
          FaultOfSide(L"厚", slab.m_ThicknessText, slab.m_Thickness)})
        if (!fault.IsEmpty())
            faults.Add(fault);
    return Join(faults, L"，");
}

CDaBanInfo SlabFromName(const CString& name)
{
    const CStringArray fields = Split(name, L"_");
    // The sizes need 11 fields, since kThickness is 9 and one more must follow. With 10 fields the
    // material and the three numbers are taken, but no size.
    const auto goesPast = [&fields](NameField field) { return fields.GetSize() > field + 1; };

    CDaBanInfo slab;
    slab.m_Name = name;
    // The numbers stay -1 when the name is too short to give them.
    slab.m_LiaoHaoNo = slab.m_ZaHaoNo = slab.m_PianHaoNo = -1;
    if (goesPast(kMaterial))
        slab.m_Material = fields[kMaterial];
    if (goesPast(kPianHao)) {
        slab.m_LiaoHaoNo = (slab.m_LiaoHao = fields[kLiaoHao]).ToInt();
        slab.m_ZaHaoNo = (slab.m_ZaHao = fields[kZaHao]).ToInt();
        slab.m_PianHaoNo = (slab.m_PianHao = fields[kPianHao]).ToInt();
        slab.m_BanHao = Join({slab.m_LiaoHao, slab.m_ZaHao, slab.m_PianHao}, L"_");
    }
    if (goesPast(kThickness)) {
        slab.m_Height = SizeOfField(slab.m_HeightText = fields[kHeight]);
        slab.m_Width = SizeOfField(slab.m_WidthText = fields[kWidth]);
        slab.m_Thickness = SizeOfField(slab.m_ThicknessText = fields[kThickness]);
    }
    return slab;
}

void QuickSortDaBanInfo(CCDaBanInfoList& slabs, int first, int last)
{
    PartitionSort(slabs, first, last, ComesBefore);
}

CCDaBanInfoList SortedSlabsOf(const AcDbObjectIdArray& imageIds)
{
    CCDaBanInfoList slabs;
    CXDataUtil::GetDaBanInfo(imageIds, slabs);
    // The last position is included, hence the minus one; an empty list gives the range 0 to -1.
    QuickSortDaBanInfo(slabs, 0, slabs.GetSize() - 1);
    return slabs;
}
