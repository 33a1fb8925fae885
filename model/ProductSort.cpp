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

// What a key reads of a product. Products that read alike are alike to the key, whatever else they hold. A reading
// lasts no longer than the products that it was read from.
struct Reading {
    using Value = std::variant<std::wstring_view, int, double, AcDbObjectId>;

    std::vector<Value> values;

    friend bool operator==(const Reading&, const Reading&) = default;
};

} // namespace

template <>
struct std::hash<Reading> {
    std::size_t operator()(const Reading& reading) const
    {
        std::size_t hash = reading.values.size();
        for (const auto& value : reading.values)
            hash = hash * 31 + std::hash<Reading::Value>()(value);
        return hash;
    }
};

namespace {

template <class... Values>
void Read(Reading& reading, const Values&... values)
{
    const auto value = [](const auto& member) -> Reading::Value {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, CString>)
            return member.View();
        else
            return member;
    };
    (reading.values.push_back(value(values)), ...);
}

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
    {L"图纸页码", L"页码", ByPage, [](const Product& p, Reading& r) { Read(r, p.PageNo, p.FrameId); }, Check::kNone},
    {L"箱号", nullptr, ByBox,
     [](const Product& p, Reading& r) {
         Read(r, p.PackageNO, p.PickBoxNOPrefix, p.PickBoxNumber, p.PickBoxNOPostfix);
     }},
    {L"HEADTITLE", nullptr, ByBillBlock, [](const Product& p, Reading& r) { Read(r, p.BillBlockIndex); }, Check::kNone},
    {L"使用部位", L"部位", ByUsePosition,
     [](const Product& p, Reading& r) { Read(r, p.UsePosition, p.UsePositionRank); }},
    {L"产品", nullptr, ByKind, [](const Product& p, Reading& r) { Read(r, p.ShapeType, p.KindName); }},
    {L"表面", nullptr, BySurface, [](const Product& p, Reading& r) { Read(r, p.SurfaceName); }},
    {L"材料", nullptr, ByMaterial, [](const Product& p, Reading& r) { Read(r, p.MaterialIndex, p.MaterialName); }},
    {L"编号数字", nullptr, ByCodeNumber,
     [](const Product& p, Reading& r) { Read(r, p.CodeIndex, p.CodePostfix, p.PartNO, p.CodeVariant, p.AuxNumber); },
     Check::kCodeNumber},
    {L"编号", nullptr, ByCode,
     [](const Product& p, Reading& r) {
         Read(r, p.CodePrefix, p.PartNO, p.CodePostfix, p.CodeIndex, p.CodeVariant, p.AuxNumber, p.AuxText2, p.AuxText3,
              p.AuxText4);
     },
     Check::kCode},
    {L"厚度", nullptr, ByThickness, [](const Product& p, Reading& r) { Read(r, p.Thickness); }},
    {L"线条宽度", nullptr, ByMouldingWidth,
     [](const Product& p, Reading& r) { Read(r, p.ShapeType, p.Thickness, p.SizeY); }},
};

using Products = std::vector<const Product*>;

// One product for each distinct reading of a key, gathered product by product. Too many of them are not kept.
template <class Read>
class Examples {
public:
    Examples(Read read, std::size_t most) : m_read(read), m_most(most) {}

    void Add(const Product& product)
    {
        m_reading.values.clear();
        m_read(product, m_reading);
        if (m_isFull || (!m_examples.empty() && m_reading == m_previous))
            return;
        m_examples.try_emplace(m_reading, &product);
        m_isFull = m_examples.size() > m_most;
        std::swap(m_reading, m_previous);
    }

    // Whether there were no more than `most`, and `compare` orders them consistently.
    template <class Compare>
    bool AreConsistent(const Compare& compare, bool alike = false) const
    {
        if (m_isFull)
            return false;
        Products distinct;
        for (const auto& [reading, product] : m_examples)
            distinct.push_back(product);
        const auto byPlace = [&](int a, int b) { return compare(*distinct[a], *distinct[b]); };
        const int count = static_cast<int>(distinct.size());
        return alike ? AllAlike(count, byPlace) : IsConsistentOrder(count, byPlace);
    }

private:
    Read m_read;
    std::size_t m_most;
    std::unordered_map<Reading, const Product*> m_examples;
    Reading m_reading, m_previous;
    bool m_isFull = false;
};

// For each product, the place of the first one that is equal to it, found by a hash. The hashes are gathered first and
// then sorted, which keeps a long list in the cache.
template <class Equal>
class FirstOfEach {
public:
    FirstOfEach(const Products& products, Equal equal) : m_products(products), m_equal(equal) {}

    void Add(std::size_t hash) { m_hashes.emplace_back(hash, static_cast<int>(m_hashes.size())); }

    // The places of products that have an equal one before them, each with the first of those.
    std::vector<std::pair<int, int>> Repeated() const
    {
        auto hashes = m_hashes;
        std::ranges::sort(hashes);
        std::vector<std::pair<int, int>> repeated;
        for (auto run = hashes.begin(); run != hashes.end();) {
            const auto end =
                std::find_if(run, hashes.end(), [&](const auto& entry) { return entry.first != run->first; });
            // Mostly one product, else mostly equal ones.
            for (auto entry = run + 1; entry < end; ++entry) {
                const auto first = std::find_if(run, entry, [&](const auto& earlier) {
                    return m_equal(*m_products[earlier.second], *m_products[entry->second]);
                });
                if (first != entry)
                    repeated.emplace_back(entry->second, first->second);
            }
            run = end;
        }
        return repeated;
    }

private:
    const Products& m_products;
    Equal m_equal;
    std::vector<std::pair<std::size_t, int>> m_hashes;
};

bool SameCode(const Product& a, const Product& b)
{
    return a.PartNO == b.PartNO;
}

bool SameParts(const Product& a, const Product& b, bool withPrefix)
{
    return a.CodeIndex == b.CodeIndex && a.CodePostfix == b.CodePostfix &&
           (!withPrefix || a.CodePrefix == b.CodePrefix);
}

std::size_t HashOfParts(const Product& product, bool withPrefix)
{
    const std::hash<CString> text;
    return (text(withPrefix ? product.CodePrefix : CString()) * 31 + text(product.CodePostfix)) * 31 +
           static_cast<std::size_t>(product.CodeIndex);
}

void ReadVariant(const Product& p, Reading& r)
{
    Read(r, p.CodeVariant, p.AuxNumber);
}

// Whether a list of keys orders a long list of products consistently: then so does each key, one after the other.
// What the keys read is gathered in one pass over the products, which are large and many, and then the distinct
// readings are compared pairwise; a list with more of them than a sort can afford to compare counts as not consistent.
class Survey {
public:
    Survey(const std::vector<SortKey>& keys, const Products& products)
        : m_products(products), m_hasCode(Has(keys, Check::kCode)), m_hasCodeNumber(Has(keys, Check::kCodeNumber)),
          m_byCode(products, SameCode),
          m_byParts(products, [](const Product& a, const Product& b) { return SameParts(a, b, true); }),
          m_byNumber(products, [](const Product& a, const Product& b) { return SameParts(a, b, false); })
    {
        for (const SortKey& key : keys)
            if (key.check == Check::kReadings)
                m_readings.push_back({Examples(key.read, m_most), key.compare});
        if (m_hasCode) {
            m_readings.push_back({Examples(kPrefix, m_most), [](const Product& a, const Product& b) {
                                      return ByNaturalOrder(a.CodePrefix, b.CodePrefix);
                                  }});
            m_readings.push_back({Examples(kPostfix, m_most), [](const Product& a, const Product& b) {
                                      return ByNaturalOrder(a.CodePostfix, b.CodePostfix);
                                  }});
        }
        for (const Product* product : products) {
            for (auto& [examples, compare] : m_readings)
                examples.Add(*product);
            if (m_hasCode || m_hasCodeNumber)
                m_byCode.Add(std::hash<CString>()(product->PartNO));
            if (m_hasCode)
                m_byParts.Add(HashOfParts(*product, true));
            if (m_hasCodeNumber)
                m_byNumber.Add(HashOfParts(*product, false));
        }
    }

    bool IsConsistent() const
    {
        if (!std::ranges::all_of(m_readings, [](const auto& entry) { return entry.first.AreConsistent(entry.second); }))
            return false;
        // Then the code key orders by prefix, postfix, number and variant, one after the other; and products of one
        // number and postfix but of another code text are alike to the number key.
        return (!m_hasCode || (CodesFollowFrom(m_byParts) && CodesOrderedByVariants(true, false))) &&
               (!m_hasCodeNumber || CodesOrderedByVariants(false, !CodesFollowFrom(m_byNumber)));
    }

private:
    using Compare = Verdict (*)(const Product&, const Product&);
    using Reader = void (*)(const Product&, Reading&);
    using Same = bool (*)(const Product&, const Product&);

    static constexpr Reader kPrefix = [](const Product& p, Reading& r) { Read(r, p.CodePrefix); };
    static constexpr Reader kPostfix = [](const Product& p, Reading& r) { Read(r, p.CodePostfix); };

    static bool Has(const std::vector<SortKey>& keys, Check check)
    {
        return std::ranges::any_of(keys, [&](const SortKey& key) { return key.check == check; });
    }

    // Whether products that are equal by it have equal code texts.
    bool CodesFollowFrom(const FirstOfEach<Same>& index) const
    {
        return std::ranges::all_of(index.Repeated(), [&](const auto& repeated) {
            return SameCode(*m_products[repeated.first], *m_products[repeated.second]);
        });
    }

    // Whether products with equal code texts have equal code parts if asked, and are ordered consistently by their
    // variants or, if `alike`, never told apart by them.
    bool CodesOrderedByVariants(bool withParts, bool alike) const
    {
        std::vector<std::pair<int, int>> sharing; // the first product of a code, and another one
        for (const auto& [place, first] : m_byCode.Repeated()) {
            if (withParts && !SameParts(*m_products[first], *m_products[place], true))
                return false;
            sharing.emplace_back(first, place);
        }
        std::ranges::sort(sharing);
        for (auto group = sharing.begin(); group != sharing.end();) {
            Examples variants(ReadVariant, m_most);
            variants.Add(*m_products[group->first]);
            const int first = group->first;
            for (; group != sharing.end() && group->first == first; ++group)
                variants.Add(*m_products[group->second]);
            if (!variants.AreConsistent(AmongEqualCodes, alike))
                return false;
        }
        return true;
    }

    const Products& m_products;
    // Distinct readings of one key that can be compared pairwise in about the time of the sort.
    std::size_t m_most = static_cast<std::size_t>(
        std::max(64.0, std::sqrt(8 * std::ssize(m_products) * std::log2(std::ssize(m_products)))));
    bool m_hasCode, m_hasCodeNumber;
    FirstOfEach<Same> m_byCode, m_byParts, m_byNumber;
    std::vector<std::pair<Examples<Reader>, Compare>> m_readings;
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
    // In the order in which they lie in memory, which a long list of large records is read fastest in.
    static Products Range(const Pointers& products, int from, int to)
    {
        Products range;
        for (int place = from; place <= to; ++place)
            range.push_back(&*products[place]);
        std::ranges::sort(range, std::less<>());
        return range;
    }

    bool IsConsistentOn(const Products& products) const { return Survey(m_keys, products).IsConsistent(); }

    Reading Read(const Product& product) const
    {
        Reading reading;
        reading.values.reserve(m_readingSize);
        for (const SortKey& key : m_keys)
            key.read(product, reading);
        m_readingSize = reading.values.size();
        return reading;
    }

    std::vector<SortKey> m_keys;
    // Of the last reading: the next one is as long, and is not grown value by value.
    mutable std::size_t m_readingSize = 0;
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
