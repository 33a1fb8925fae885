// The order of products in a bill, by a list of named keys.
#include "base/RankedSort.h"
#include "base/Rounding.h"
#include "base/StringUtil.h"
#include "model/ProductPropertyPtrList.h"
#include "model/ShapeTypes.h"

#include <cmath>
#include <tuple>

namespace {

using Product = CProductProperty;

// Not a strict ordering: two products may each be NotBefore the other, which ends the comparison all the same.
enum Verdict { kBefore = -1, kNextKey = 0, kNotBefore = 1 };

constexpr double kSameThickness = 0.1;

Verdict Decided(bool before)
{
    return before ? kBefore : kNotBefore;
}

template <class T>
Verdict ByValue(const T& a, const T& b)
{
    return a == b ? kNextKey : Decided(a < b);
}

Verdict ByText(const CString& a, const CString& b)
{
    return ByValue(a.CompareNoCase(b), 0);
}

Verdict ByNaturalOrder(const CString& a, const CString& b)
{
    return a == b ? kNextKey : Decided(CStringUtil::CompareByStrIndex(a, b) < 0);
}

// Names that differ are ordered by their ranks first.
Verdict ByRankedName(int rankA, const CString& a, int rankB, const CString& b)
{
    if (a.EqualsNoCase(b))
        return kNextKey;
    return rankA != rankB ? Decided(rankA < rankB) : ByText(a, b);
}

Verdict ByPage(const Product& a, const Product& b)
{
    return ByValue(std::tie(a.PageNo, a.FrameId), std::tie(b.PageNo, b.FrameId));
}

Verdict ByBox(const Product& a, const Product& b)
{
    if (a.PackageNO.EqualsNoCase(b.PackageNO))
        return kNextKey;
    if (const Verdict verdict = ByText(a.PickBoxNOPrefix, b.PickBoxNOPrefix))
        return verdict;
    if (const Verdict verdict = ByValue(a.PickBoxNumber, b.PickBoxNumber))
        return verdict;
    return Decided(ByText(a.PickBoxNOPostfix, b.PickBoxNOPostfix) == kBefore);
}

Verdict ByBillBlock(const Product& a, const Product& b)
{
    return ByValue(a.BillBlockIndex, b.BillBlockIndex);
}

Verdict ByUsePosition(const Product& a, const Product& b)
{
    if (a.UsePosition.EqualsNoCase(b.UsePosition))
        return kNextKey;
    if (const Verdict verdict = ByValue(a.UsePositionRank, b.UsePositionRank))
        return verdict;
    return ByNaturalOrder(a.UsePosition, b.UsePosition);
}

Verdict ByKind(const Product& a, const Product& b)
{
    return ByRankedName(a.ShapeType, a.KindName, b.ShapeType, b.KindName);
}

Verdict BySurface(const Product& a, const Product& b)
{
    return ByText(a.SurfaceName, b.SurfaceName);
}

Verdict ByMaterial(const Product& a, const Product& b)
{
    return ByRankedName(a.MaterialIndex, a.MaterialName, b.MaterialIndex, b.MaterialName);
}

// Pieces that share a code are told apart by a variant such as 2-∮, or by their auxiliary numbers.
Verdict AmongEqualCodes(const Product& a, const Product& b)
{
    static const CString kVariantMark = L"-∮";
    if (a.CodeVariant.EndsWith(kVariantMark) && b.CodeVariant.EndsWith(kVariantMark))
        return ByValue(a.CodeVariant.ToInt(), b.CodeVariant.ToInt());
    return a.AuxNumber > 0 && b.AuxNumber > 0 ? ByValue(a.AuxNumber, b.AuxNumber) : kNextKey;
}

Verdict ByCodeNumber(const Product& a, const Product& b)
{
    if (const Verdict verdict = ByValue(std::tie(a.CodeIndex, a.CodePostfix), std::tie(b.CodeIndex, b.CodePostfix)))
        return verdict;
    return a.PartNO == b.PartNO ? AmongEqualCodes(a, b) : kNextKey;
}

Verdict ByCode(const Product& a, const Product& b)
{
    if (const Verdict verdict = ByNaturalOrder(a.CodePrefix, b.CodePrefix))
        return verdict;
    if (a.PartNO == b.PartNO)
        return AmongEqualCodes(a, b);
    if (const Verdict verdict = ByNaturalOrder(a.CodePostfix, b.CodePostfix))
        return verdict;
    if (const Verdict verdict = ByValue(a.CodeIndex, b.CodeIndex))
        return verdict;
    return Decided(!a.AuxText2.IsEmpty() && a.AuxText3 == b.AuxText3 && a.AuxText4 == b.AuxText4 &&
                   a.AuxNumber < b.AuxNumber);
}

Verdict ByThickness(const Product& a, const Product& b)
{
    return std::abs(a.Thickness - b.Thickness) >= kSameThickness ? Decided(a.Thickness < b.Thickness) : kNextKey;
}

Verdict ByMouldingWidth(const Product& a, const Product& b)
{
    const bool alikeMouldings =
        a.ShapeType == b.ShapeType && IsMouldingShape(a.ShapeType) && ByThickness(a, b) == kNextKey;
    return alikeMouldings ? ByValue(RoundHalfUp(a.SizeY), RoundHalfUp(b.SizeY)) : kNextKey;
}

struct SortKey {
    const wchar_t* name;
    const wchar_t* alias;
    Verdict (*compare)(const Product&, const Product&);
};

constexpr SortKey kSortKeys[] = {
    {L"图纸页码", L"页码", ByPage},
    {L"箱号", nullptr, ByBox},
    {L"HEADTITLE", nullptr, ByBillBlock},
    {L"使用部位", L"部位", ByUsePosition},
    {L"产品", nullptr, ByKind},
    {L"表面", nullptr, BySurface},
    {L"材料", nullptr, ByMaterial},
    {L"编号数字", nullptr, ByCodeNumber},
    {L"编号", nullptr, ByCode},
    {L"厚度", nullptr, ByThickness},
    {L"线条宽度", nullptr, ByMouldingWidth},
};

// A list of key names, looked up once. Unknown names are passed over.
class ProductOrder {
public:
    explicit ProductOrder(const CStringArray& names)
    {
        for (const CString& name : names)
            for (const SortKey& key : kSortKeys)
                if (name.EqualsNoCase(key.name) || (key.alias && name == key.alias))
                    m_keys.push_back(key);
    }

    bool UsesPages() const
    {
        return std::ranges::any_of(m_keys, [](const SortKey& key) { return key.compare == ByPage; });
    }

    Verdict Compare(const Product& a, const Product& b) const
    {
        for (const SortKey& key : m_keys)
            if (const Verdict verdict = key.compare(a, b))
                return verdict;
        return kNextKey;
    }

    // Sorts pointers to products.
    template <class Pointers>
    void Sort(Pointers& products, int from, int to) const
    {
        const auto before = [&](const auto& a, const auto& b) { return Compare(*a, *b) == kBefore; };
        // Labels are mostly made in the order of their codes.
        const auto age = [](const auto& product) { return product->LabelId.handle(); };
        RankedSort(products, std::max(from, 0), std::min(to, static_cast<int>(products.size()) - 1), before, age);
    }

private:
    std::vector<SortKey> m_keys;
};

} // namespace

int CProductProperty::CompareProductBlk(const CProductProperty& a, const CProductProperty& b, const CStringArray& keys)
{
    return ProductOrder(keys).Compare(a, b);
}

void CProductProperty::SortsubProductBlk(int from, int to, const CStringArray& keys)
{
    std::vector<Product*> order;
    for (Product& piece : SubProducts)
        order.push_back(&piece);
    ProductOrder(keys).Sort(order, from, to);

    CArray<Product> sorted;
    for (Product* piece : order)
        sorted.Add(std::move(*piece));
    SubProducts = std::move(sorted);
}

void CProductProperty::SortsubProduct()
{
    if (SubProducts.IsEmpty())
        return;
    const int last = SubProducts.GetSize() - 1;
    SortsubProductBlk(0, last, {L"编号"});
    const CString mainMaterial = SubProducts.front().MaterialName;
    SortsubProductBlk(0, last, {L"产品", L"编号"});

    const auto inMainMaterial = [&](const Product& piece) { return piece.MaterialName.EqualsNoCase(mainMaterial); };
    if (std::ranges::stable_partition(SubProducts, inMainMaterial).empty())
        return;

    // The first piece that stands alone in its material leads.
    const auto differ = [&](int i, int j) {
        return j > last || !SubProducts[i].MaterialCode.EqualsNoCase(SubProducts[j].MaterialCode);
    };
    for (int i = 1; i <= last; ++i) {
        if (differ(i, i - 1) && differ(i, i + 1)) {
            std::rotate(SubProducts.begin(), SubProducts.begin() + i, SubProducts.begin() + i + 1);
            return;
        }
    }
}

void CProductPropertyPtrList::Sort(const CStringArray& keys, int from, int to)
{
    if (from < 0 || to < from || to >= length())
        SortProductBlk(0, length() - 1, keys);
    else
        SortProductBlk(from, to, keys);
}

void CProductPropertyPtrList::SortByUsePosition(int from, int to)
{
    Sort({L"使用部位"}, from, to);
}

void CProductPropertyPtrList::SortProductBlk(int from, int to, const CStringArray& keys)
{
    const ProductOrder order(keys);
    // Nothing else finds the pages.
    if (order.UsesPages())
        GetPageNo(0);
    order.Sort(m_records, from, to);
}
