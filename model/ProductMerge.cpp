// Merging equal products into one row of the bill. From the last product to the first, each is offered to those before
// it, the nearest first; a hash finds the few that can be equal to it.
#include "base/Prefetch.h"
#include "cadutil/CADUtil.h"
#include "model/CodeRanges.h"
#include "model/ExportSet.h"
#include "model/ProductEquality.h"
#include "model/ProductPropertyPtrList.h"

#include <bit>
#include <cmath>
#include <limits>
#include <list>
#include <set>
#include <span>

namespace {

using Product = CProductProperty;
using Products = std::vector<std::unique_ptr<Product>>;

enum GroupMode { kAnywhere, kSameRow, kSameColumn };

constexpr double kSameEdge = 0.1;
constexpr int kNone = -1;

// What the products of one group share: their lower or their left edge. Nothing for a product that is in no group.
std::optional<double> GroupEdge(const Product& product, int groupMode)
{
    if (groupMode == kAnywhere)
        return 0;
    AcDbExtents box;
    if ((groupMode != kSameRow && groupMode != kSameColumn) || !CCADUtil::GetGeomExtent(product.RegionId, box))
        return std::nullopt;
    return groupMode == kSameRow ? box.minPoint().y : box.minPoint().x;
}

// Each size is hashed by the cell of a grid that it falls in. Near a border, an equal size may lie in the next cell.
class NearbyKeys {
public:
    // The product's own key comes first. The keys go into `keys`, which keeps its room from one product to the next.
    NearbyKeys(std::vector<std::size_t>& keys, std::size_t hash) : m_keys(keys) { m_keys.assign(1, hash); }

    void AddSize(double size, double tolerance)
    {
        // Round sizes lie in the middle of their cells. Adding 0 puts -0 in the cell of 0.
        const auto cellOf = [&](double value) {
            return std::bit_cast<std::size_t>(std::floor(value / (25 * tolerance) + 0.5) + 0.0);
        };
        const std::size_t own = cellOf(size), below = cellOf(size - tolerance), above = cellOf(size + tolerance);
        for (std::size_t i = 0, count = m_keys.size(); i < count; ++i) {
            if (below != above)
                m_keys.push_back(MixHash(m_keys[i], below != own ? below : above));
            m_keys[i] = MixHash(m_keys[i], own);
        }
    }

private:
    std::vector<std::size_t>& m_keys;
};

// Numbers keys 0, 1, 2, ... in the order in which they come, so that what belongs to a key can lie in a plain array. An
// open table, as a list of different products brings a new key with each, and a node for each is slow to make.
class KeyNumbers {
public:
    explicit KeyNumbers(std::size_t mostKeys)
        : m_slots(std::bit_ceil(2 * mostKeys + 2)), m_shift(64 - std::countr_zero(m_slots.size()))
    {
    }

    // A new key gets the next number.
    int Add(std::size_t key)
    {
        Slot& slot = SlotOf(key);
        if (slot.number == kNone)
            slot = {key, m_count++};
        return slot.number;
    }
    // kNone for a key that was never added.
    int Find(std::size_t key) { return SlotOf(key).number; }

private:
    struct Slot {
        std::size_t key = 0;
        int number = kNone;
    };

    // The key's slot, or the empty one where it would go. The search begins at the high bits of the mixed key.
    Slot& SlotOf(std::size_t key)
    {
        const std::size_t last = m_slots.size() - 1;
        for (std::size_t index = (key * 0x9E3779B97F4A7C15) >> m_shift;; index = (index + 1) & last)
            if (m_slots[index].number == kNone || m_slots[index].key == key)
                return m_slots[index];
    }

    std::vector<Slot> m_slots; // at most half of them full
    int m_shift;               // that leaves as many bits as an index has
    int m_count = 0;
};

// The codes of a row that is growing.
struct CodePool {
    std::list<CProductCodeSplit> parts;
    int textLength = 0; // when written out one by one
    std::optional<CodeRanges> ranges;

    CArray<CProductCodeSplit> Parts() const { return {parts.begin(), parts.end()}; }
    const CodeRanges& Ranges()
    {
        if (!ranges)
            ranges.emplace(Parts());
        return *ranges;
    }
};

// Moves the later codes over, unless the bill's cell would then be too long even as ranges.
bool PoolCodes(CodePool& earlier, CodePool& later)
{
    std::optional<CodeRanges> ranges;
    if (earlier.textLength + later.textLength > g_ExportSet.ProductCodeMaxWordCount) {
        ranges = earlier.Ranges().PooledWith(later.Ranges());
        if (!ranges) {
            CArray<CProductCodeSplit> parts = earlier.Parts();
            parts.Append(later.Parts());
            ranges.emplace(std::move(parts));
        }
        if (ranges->Text().GetLength() > g_ExportSet.ProductCodeMaxWordCount)
            return false;
    }
    earlier.parts.splice(earlier.parts.end(), later.parts);
    earlier.textLength += 1 + later.textLength;
    earlier.ranges = std::move(ranges);
    return true;
}

class Merge {
public:
    Merge(Products& products, int groupMode, bool compareProcess, bool consecutiveOnly)
        : m_products(products), m_entries(products.size()), m_compareProcess(compareProcess),
          m_consecutiveOnly(consecutiveOnly)
    {
        KeyNumbers numbers(products.size());
        std::vector<std::size_t> nearbyKeys;
        for (std::size_t i = 0; i < products.size(); ++i) {
            Prefetch(Ahead(products, i));
            if (const auto edge = GroupEdge(*products[i], groupMode);
                edge && CanHaveEqual(*products[i], compareProcess))
                Enter(i, *edge, numbers, nearbyKeys);
        }
        // A key near a product's own is of use where it is the own key of another product.
        for (Entry& entry : m_entries) {
            const auto nearby = std::span(nearbyKeys).subspan(entry.firstNearby, entry.nearbyCount);
            entry.firstNearby = static_cast<int>(m_nearby.size());
            for (const std::size_t key : nearby)
                if (const int number = numbers.Find(key); number != kNone)
                    m_nearby.push_back(number);
            entry.nearbyCount = static_cast<int>(m_nearby.size()) - entry.firstNearby;
        }
    }

    void Run()
    {
        // Freed all at once: doing it between the small allocations below makes the allocator the slowest part.
        Products absorbed;
        for (int i = static_cast<int>(m_products.size()) - 1; i >= 0; --i) {
            Entry& entry = m_entries[i];
            if (entry.ownKey == kNone)
                continue;
            m_lastWithKey[entry.ownKey] = entry.previousWithKey;
            if (OfferToEarlier(i))
                absorbed.push_back(std::move(m_products[i]));
            else if (entry.codes)
                m_products[i]->CodeParts = entry.codes->Parts();
            entry.codes.reset();
        }
        std::erase(m_products, nullptr);
    }

private:
    struct Entry {
        int ownKey = kNone; // none for a product that merges with nothing
        int previousWithKey = kNone;
        int firstNearby = 0, nearbyCount = 0; // in m_nearby, once all own keys have their numbers
        double groupEdge = 0;
        std::unique_ptr<CodePool> codes;
    };

    // Numbers the product's own key, and appends the keys near it to `nearbyKeys`.
    void Enter(std::size_t index, double groupEdge, KeyNumbers& numbers, std::vector<std::size_t>& nearbyKeys)
    {
        const Product& product = *m_products[index];
        NearbyKeys nearby(m_keys, HashOfProduct(product, m_compareProcess));
        for (const auto size : kComparedSizes)
            nearby.AddSize(product.*size, kSameSize);
        nearby.AddSize(groupEdge, kSameEdge);

        Entry& entry = m_entries[index];
        entry.ownKey = numbers.Add(m_keys.front());
        if (entry.ownKey == std::ssize(m_lastWithKey))
            m_lastWithKey.push_back(kNone);
        entry.previousWithKey = std::exchange(m_lastWithKey[entry.ownKey], static_cast<int>(index));
        entry.groupEdge = groupEdge;
        entry.firstNearby = static_cast<int>(nearbyKeys.size());
        entry.nearbyCount = static_cast<int>(m_keys.size()) - 1;
        nearbyKeys.insert(nearbyKeys.end(), m_keys.begin() + 1, m_keys.end());
    }

    // Whether an earlier product has taken this one in.
    bool OfferToEarlier(int index)
    {
        const Entry& entry = m_entries[index];
        m_candidates.assign(1, m_lastWithKey[entry.ownKey]);
        for (const int key : std::span(m_nearby).subspan(entry.firstNearby, entry.nearbyCount))
            m_candidates.push_back(m_lastWithKey[key]);

        const Product& later = *m_products[index];
        for (int other = NextCandidate(); other != kNone; other = NextCandidate()) {
            Product& earlier = *m_products[other];
            if (!IsSameProduct(later, earlier, m_compareProcess) ||
                std::abs(m_entries[index].groupEdge - m_entries[other].groupEdge) >= kSameEdge)
                continue;
            if (!MayShareRow(later, earlier))
                return false;
            if (HaveSamePieces(later, earlier) && PoolCodes(CodesOf(other), CodesOf(index))) {
                Absorb(earlier, later);
                return true;
            }
        }
        return false;
    }

    int NextCandidate()
    {
        int& nearest = *std::ranges::max_element(m_candidates);
        return nearest == kNone ? kNone : std::exchange(nearest, m_entries[nearest].previousWithKey);
    }

    bool MayShareRow(const Product& a, const Product& b) const
    {
        const bool sameSeries = a.CodePrefix == b.CodePrefix && a.CodePostfix == b.CodePostfix;
        if (!sameSeries && (m_consecutiveOnly || g_ExportSet.OnlyMergeSamePre == 1))
            return false;
        // Equal products that share a code are pieces of one row, under that code once.
        if (m_consecutiveOnly && std::abs(static_cast<long long>(a.CodeIndex) - b.CodeIndex) > 1)
            return false;
        // A row's count has 16 bits, and beyond them it would turn negative. A full row is left as it is, and the next
        // product begins another.
        if (a.Number + b.Number > std::numeric_limits<short>::max())
            return false;
        return a.SuitCount <= 0 || b.SuitCount <= 0 || a.SuitCount == b.SuitCount;
    }

    static bool HaveSamePieces(const Product& later, const Product& earlier)
    {
        return earlier.HasSameSubBlkInfo(later) &&
               (earlier.KindName != L"异形弧板" || std::abs(earlier.Qty - later.Qty) < 0.001);
    }

    static void Absorb(Product& earlier, const Product& later)
    {
        earlier.MergedLabelIds.append(later.MergedLabelIds);
        if (!earlier.RemarkList.IsEmpty())
            earlier.RemarkList += L',';
        earlier.RemarkList += later.RemarkList;
        earlier.ValidArea += later.ValidArea;
        earlier.SetCount(earlier.Number + later.Number);
    }

    CodePool& CodesOf(int index)
    {
        std::unique_ptr<CodePool>& codes = m_entries[index].codes;
        if (!codes) {
            const Product& product = *m_products[index];
            codes = std::make_unique<CodePool>();
            codes->parts.assign(product.CodeParts.begin(), product.CodeParts.end());
            codes->textLength = product.PartNO.GetLength();
        }
        return *codes;
    }

    Products& m_products;
    std::vector<Entry> m_entries;
    std::vector<std::size_t> m_keys; // of one product, while it is entered
    std::vector<int> m_nearby;
    // For each key, the last product that has it as its own among those that have not had their turn yet.
    std::vector<int> m_lastWithKey;
    // For each key of the product on offer, the nearest product that has not been tried.
    std::vector<int> m_candidates;
    bool m_compareProcess;
    bool m_consecutiveOnly;
};

// Equal products that share a code: the bill names it once. The order of the others stays.
void DropRepeatedCodes(CArray<CProductCodeSplit>& parts)
{
    if (parts.GetSize() < 2)
        return;
    std::set<std::tuple<CString, CString, int, CString>> seen;
    std::erase_if(parts, [&](const CProductCodeSplit& part) {
        return !seen.emplace(part.Prefix, part.Postfix, part.Number, part.Code).second;
    });
}

// The first piece is the product's body, and takes in no others.
void MergeEqualPieces(CArray<Product>& pieces)
{
    for (int later = pieces.GetSize() - 1; later >= 2; --later) {
        for (int earlier = later - 1; earlier >= 1; --earlier) {
            if (IsSameSubProduct(pieces[earlier], pieces[later])) {
                pieces[earlier].SetCount(pieces[earlier].Number + pieces[later].Number);
                pieces.RemoveAt(later);
                break;
            }
        }
    }
}

} // namespace

int CProductPropertyPtrList::IsSameGroup(const Product& b, const Product& a, int groupMode)
{
    const auto first = GroupEdge(a, groupMode), second = GroupEdge(b, groupMode);
    return first && second && std::abs(*first - *second) < kSameEdge;
}

void CProductPropertyPtrList::NewMergeBlkInfo(int groupMode, int compareProcess, int consecutiveOnly)
{
    Merge(m_records, groupMode, compareProcess, consecutiveOnly).Run();
    // In one pass, as a long list does not stay in the cache until the next.
    for (const auto& product : m_records) {
        MergeEqualPieces(product->SubProducts);
        DropRepeatedCodes(product->CodeParts);
        product->PartNO = product->GetDestCodeIndex();
        product->Qty *= product->LabelCount;
        product->ValidArea *= product->LabelCount;
        product->AreasAreSummed = true;
    }
}

void CProductPropertyPtrList::MergePasteBlkInfo()
{
    for (const auto& product : m_records)
        MergeEqualPieces(product->SubProducts);
}
