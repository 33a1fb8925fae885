// The order of products in a bill, by a list of named keys.
#include "base/RankedSort.h"
#include "base/Rounding.h"
#include "base/StringUtil.h"
#include "model/ProductPropertyPtrList.h"
#include "model/ShapeTypes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <variant>
#include <vector>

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

// What a key reads of a product. Products that read alike are alike to the key, whatever else they hold.
using Reading = std::vector<std::variant<CString, int, double, AcDbObjectId>>;

} // namespace

template <>
struct std::hash<Reading> {
    std::size_t operator()(const Reading& reading) const
    {
        std::size_t hash = reading.size();
        for (const auto& value : reading)
            hash = hash * 31 + std::hash<Reading::value_type>()(value);
        return hash;
    }
};

namespace {

// How to find out that a key orders a list consistently.
enum class Check {
    kNone,     // it always does
    kReadings, // compare what it reads of each product with that of each other one
    kCode,     // the parts of the codes, and whether code texts and parts agree
    kCodeNumber,
};

struct SortKey {
    const wchar_t* name;
    const wchar_t* alias;
    Verdict (*compare)(const Product&, const Product&);
    void (*read)(const Product&, Reading&);
    Check check = Check::kReadings;
};

// Each key's reading names every member that its comparison looks at.
constexpr SortKey kSortKeys[] = {
    {L"图纸页码", L"页码", ByPage,
     [](const Product& p, Reading& r) {
         r.insert(r.end(), {p.PageNo, p.FrameId});
     },
     Check::kNone},
    {L"箱号", nullptr, ByBox,
     [](const Product& p, Reading& r) {
         r.insert(r.end(), {p.PackageNO, p.PickBoxNOPrefix, p.PickBoxNumber, p.PickBoxNOPostfix});
     }},
    {L"HEADTITLE", nullptr, ByBillBlock, [](const Product& p, Reading& r) { r.push_back(p.BillBlockIndex); },
     Check::kNone},
    {L"使用部位", L"部位", ByUsePosition,
     [](const Product& p, Reading& r) {
         r.insert(r.end(), {p.UsePosition, p.UsePositionRank});
     }},
    {L"产品", nullptr, ByKind,
     [](const Product& p, Reading& r) {
         r.insert(r.end(), {p.ShapeType, p.KindName});
     }},
    {L"表面", nullptr, BySurface, [](const Product& p, Reading& r) { r.push_back(p.SurfaceName); }},
    {L"材料", nullptr, ByMaterial,
     [](const Product& p, Reading& r) {
         r.insert(r.end(), {p.MaterialIndex, p.MaterialName});
     }},
    {L"编号数字", nullptr, ByCodeNumber,
     [](const Product& p, Reading& r) {
         r.insert(r.end(), {p.CodeIndex, p.CodePostfix, p.PartNO, p.CodeVariant, p.AuxNumber});
     },
     Check::kCodeNumber},
    {L"编号", nullptr, ByCode,
     [](const Product& p, Reading& r) {
         r.insert(r.end(), {p.CodePrefix, p.PartNO, p.CodePostfix, p.CodeIndex, p.CodeVariant, p.AuxNumber, p.AuxText2,
                            p.AuxText3, p.AuxText4});
     },
     Check::kCode},
    {L"厚度", nullptr, ByThickness, [](const Product& p, Reading& r) { r.push_back(p.Thickness); }},
    {L"线条宽度", nullptr, ByMouldingWidth,
     [](const Product& p, Reading& r) {
         r.insert(r.end(), {p.ShapeType, p.Thickness, p.SizeY});
     }},
};

using Products = std::vector<const Product*>;

// One product for each distinct reading; nothing when there are more than `most`.
template <class Read>
std::optional<Products> Examples(const Products& products, const Read& read, std::size_t most)
{
    std::unordered_map<Reading, const Product*> examples;
    Reading reading, previous;
    for (const Product* product : products) {
        reading.clear();
        read(*product, reading);
        if (!examples.empty() && reading == previous)
            continue;
        examples.try_emplace(reading, product);
        if (examples.size() > most)
            return std::nullopt;
        std::swap(reading, previous);
    }
    Products distinct;
    for (const auto& [reading, product] : examples)
        distinct.push_back(product);
    return distinct;
}

template <class Read, class Compare>
bool OrdersConsistently(const Products& products, const Read& read, const Compare& compare, std::size_t most)
{
    const auto examples = Examples(products, read, most);
    return examples && IsConsistentOrder(static_cast<int>(examples->size()),
                                         [&](int a, int b) { return compare(*(*examples)[a], *(*examples)[b]); });
}

// For each product, the place of the first one that is equal to it, found by a hash.
template <class Hash, class Equal>
std::vector<int> FirstOfEach(const Products& products, const Hash& hash, const Equal& equal)
{
    const std::size_t mask = std::bit_ceil(2 * products.size()) - 1;
    std::vector<int> slots(mask + 1, -1), first(products.size());
    for (int place = 0; place < std::ssize(products); ++place) {
        std::size_t slot = hash(*products[place]) & mask;
        while (slots[slot] >= 0 && !equal(*products[slots[slot]], *products[place]))
            slot = (slot + 1) & mask;
        if (slots[slot] < 0)
            slots[slot] = place;
        first[place] = slots[slot];
    }
    return first;
}

std::size_t HashOfCode(const Product& product)
{
    return std::hash<CString>()(product.PartNO);
}

bool SameCode(const Product& a, const Product& b)
{
    return a.PartNO == b.PartNO;
}

bool SameParts(const Product& a, const Product& b, bool withPrefix)
{
    return a.CodeIndex == b.CodeIndex && a.CodePostfix == b.CodePostfix &&
           (!withPrefix || a.CodePrefix == b.CodePrefix);
}

// Whether products with equal code parts, the prefix left out unless asked for, have equal code texts.
bool CodesFollowFromParts(const Products& products, bool withPrefix)
{
    const auto hash = [&](const Product& product) {
        const std::hash<CString> text;
        return (text(withPrefix ? product.CodePrefix : CString()) * 31 + text(product.CodePostfix)) * 31 +
               static_cast<std::size_t>(product.CodeIndex);
    };
    const std::vector<int> first =
        FirstOfEach(products, hash, [&](const Product& a, const Product& b) { return SameParts(a, b, withPrefix); });
    for (int place = 0; place < std::ssize(products); ++place)
        if (!SameCode(*products[first[place]], *products[place]))
            return false;
    return true;
}

// Whether products with equal code texts have equal code parts if asked, and are ordered consistently by their
// variants or, if `alike`, never told apart by them.
bool CodesOrderedByVariants(const Products& products, bool withParts, bool alike, std::size_t most)
{
    const std::vector<int> first = FirstOfEach(products, HashOfCode, SameCode);
    std::vector<std::pair<int, int>> sharing; // the first product of a code, and another one
    for (int place = 0; place < std::ssize(products); ++place) {
        if (first[place] == place)
            continue;
        if (withParts && !SameParts(*products[first[place]], *products[place], true))
            return false;
        sharing.emplace_back(first[place], place);
    }
    std::ranges::sort(sharing);

    const auto variant = [](const Product& p, Reading& r) { r.insert(r.end(), {p.CodeVariant, p.AuxNumber}); };
    for (auto group = sharing.begin(); group != sharing.end();) {
        const auto end =
            std::find_if(group, sharing.end(), [&](const auto& entry) { return entry.first != group->first; });
        Products members{products[group->first]};
        for (auto entry = group; entry != end; ++entry)
            members.push_back(products[entry->second]);
        group = end;
        const auto examples = Examples(members, variant, most);
        if (!examples)
            return false;
        const auto compare = [&](int a, int b) { return AmongEqualCodes(*(*examples)[a], *(*examples)[b]); };
        const int count = static_cast<int>(examples->size());
        if (alike ? !AllAlike(count, compare) : !IsConsistentOrder(count, compare))
            return false;
    }
    return true;
}

// Whether a key orders these products consistently. Some distinct readings are compared pairwise; a list with more
// of them than a sort can afford to compare counts as not consistent.
bool KeyIsConsistentOn(const SortKey& key, const Products& products)
{
    const double count = static_cast<double>(products.size());
    const auto most = static_cast<std::size_t>(std::max(64.0, std::sqrt(8 * count * std::log2(count))));
    const auto prefix = [](const Product& p, Reading& r) { r.push_back(p.CodePrefix); };
    const auto postfix = [](const Product& p, Reading& r) { r.push_back(p.CodePostfix); };
    switch (key.check) {
    case Check::kNone:
        return true;
    case Check::kReadings:
        return OrdersConsistently(products, key.read, key.compare, most);
    case Check::kCode:
        // Then the key orders by prefix, postfix, number and variant, one after the other.
        return CodesFollowFromParts(products, true) && CodesOrderedByVariants(products, true, false, most) &&
               OrdersConsistently(
                   products, prefix,
                   [](const Product& a, const Product& b) { return ByNaturalOrder(a.CodePrefix, b.CodePrefix); },
                   most) &&
               OrdersConsistently(
                   products, postfix,
                   [](const Product& a, const Product& b) { return ByNaturalOrder(a.CodePostfix, b.CodePostfix); },
                   most);
    case Check::kCodeNumber:
        // Products of one number and postfix but another code text are alike to the key.
        return CodesOrderedByVariants(products, false, !CodesFollowFromParts(products, false), most);
    }
    return false;
}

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
        from = std::max(from, 0);
        to = std::min(to, static_cast<int>(products.size()) - 1);
        const auto before = [&](const auto& a, const auto& b) { return Compare(*a, *b) == kBefore; };
        if (to - from >= kShortRange && IsConsistentOn(Range(products, from, to))) {
            // Labels are mostly made in the order of their codes.
            const auto age = [](const auto& product) { return product->LabelId.handle(); };
            RankedSort(products, from, to, before, age);
        } else {
            const auto reading = [&](const auto& product) { return Read(*product); };
            ClassedSort(products, from, to, before, reading);
        }
    }

private:
    template <class Pointers>
    static Products Range(const Pointers& products, int from, int to)
    {
        Products range;
        for (int place = from; place <= to; ++place)
            range.push_back(&*products[place]);
        return range;
    }

    // The order is consistent when each key's is: then so is theirs one after the other.
    bool IsConsistentOn(const Products& products) const
    {
        return std::ranges::all_of(m_keys, [&](const SortKey& key) { return KeyIsConsistentOn(key, products); });
    }

    Reading Read(const Product& product) const
    {
        Reading reading;
        for (const SortKey& key : m_keys)
            key.read(product, reading);
        return reading;
    }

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
    ProductOrder(keys).Sort(m_records, from, to);
}
