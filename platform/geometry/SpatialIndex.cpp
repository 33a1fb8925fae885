// The boxes lie in a few static trees of falling size. A new box starts a tree of its own, and trees of like size are
// rebuilt as one, so that a change costs little on average. A removed box is only marked until its tree is rebuilt.
#include "platform/geometry/SpatialIndex.h"

#include <algorithm>
#include <span>
#include <unordered_map>

namespace {

struct Box {
    double left, bottom, right, top;

    double width() const { return right - left; }
    double height() const { return top - bottom; }
    bool overlaps(const Box& b) const
    {
        // Boxes that merely touch overlap as well.
        return (left <= b.right) & (b.left <= right) & (bottom <= b.top) & (b.bottom <= top);
    }
    void add(const Box& b)
    {
        *this = {std::min(left, b.left), std::min(bottom, b.bottom), std::max(right, b.right), std::max(top, b.top)};
    }
};

// Heights are dropped, so the index works as seen from above.
Box BoxOf(const AcDbExtents& box)
{
    return {box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y};
}

struct Item {
    Box box;
    SpatialIndex::Key key;
    std::uint64_t born; // the number of removals before it came
};

// A box that fails this never enters the index, so sizes that are infinite or not a number cannot
// upset the comparisons in the trees.
bool IsUsable(const AcDbExtents& box)
{
    return !box.isEmpty() && std::isfinite(box.width() + box.height());
}

// A tree over a fixed set of boxes. Building reorders the items so that each node covers one
// unbroken run of them. The nodes stand in the order parent, first branch, second branch, which
// lets visit walk them without a stack.
class Tree {
public:
    explicit Tree(std::vector<Item> items) : m_items(std::move(items))
    {
        m_nodes.reserve(m_items.size() / 2 + 1);
        if (!m_items.empty())
            build(0, m_items.size());
    }

    const std::vector<Item>& items() const { return m_items; }

    void visit(const Box& box, const auto& take) const
    {
        for (std::size_t at = 0; at < m_nodes.size();) {
            const Node& node = m_nodes[at];
            const bool isNear = node.box.overlaps(box);
            if (isNear && !node.second)
                for (const Item& item : itemsOf(node))
                    if (item.box.overlaps(box))
                        take(item);
            // A near node leads on to its first child, or from a leaf to whatever follows it.
            // Otherwise the whole branch is skipped.
            at = isNear ? at + 1 : node.after;
        }
    }

    // Each overlapping pair of an item under node `a` and one under node `b`, once.
    void visitPairs(const auto& take, std::size_t a = 0, std::size_t b = 0) const
    {
        if (m_nodes.empty() || !m_nodes[a].box.overlaps(m_nodes[b].box))
            return;
        const Node &one = m_nodes[a], &other = m_nodes[b];
        if (!one.second && !other.second) {
            // Within a single leaf, comparing addresses takes each pair once and no item with
            // itself.
            for (const Item& item : itemsOf(one))
                if (item.box.overlaps(other.box))
                    for (const Item& partner : itemsOf(other))
                        if ((a != b || &item < &partner) && item.box.overlaps(partner.box))
                            take(item, partner);
        } else if (a == b) {
            // The pairs under one node are those within its first child, those between its
            // children and those within its second.
            visitPairs(take, a + 1, a + 1);
            visitPairs(take, a + 1, one.second);
            visitPairs(take, one.second, one.second);
        } else if (!other.second || (one.second && one.count > other.count)) {
            // Of two different nodes the one with more items is split, unless it is a leaf.
            visitPairs(take, a + 1, b);
            visitPairs(take, one.second, b);
        } else {
            visitPairs(take, a, b + 1);
            visitPairs(take, a, other.second);
        }
    }

private:
    // The first child follows its parent. A leaf has no second.
    struct Node {
        Box box;
        // Zero can stand for no second child because node 0 is the root.
        std::uint32_t first, count, second;
        std::uint32_t after; // the next node that is not under this one
    };

    std::span<const Item> itemsOf(const Node& node) const { return {&m_items[node.first], node.count}; }

    void build(std::size_t first, std::size_t count)
    {
        constexpr std::size_t kLeafSize = 8;
        const std::span<Item> items(&m_items[first], count);
        const std::size_t at = m_nodes.size();
        Box all = items.front().box;
        for (const Item& item : items)
            all.add(item.box);
        // The last two fields are right for a leaf; a node with children gets them below.
        m_nodes.push_back({all, std::uint32_t(first), std::uint32_t(count), 0, std::uint32_t(at + 1)});
        if (count <= kLeafSize)
            return;
        const std::size_t half = divide(items, all);
        build(first, half);
        // Looked up by index again, as the calls to build may move the nodes in memory. Twenty
        // boxes halved twice give leaves of 5: the root is 0, its children are 1 and 4, and its
        // `after` is 7.
        m_nodes[at].second = std::uint32_t(m_nodes.size());
        build(first + half, count - half);
        m_nodes[at].after = std::uint32_t(m_nodes.size());
    }

    // Reorders the items into two groups, and gives the size of the first.
    static std::size_t divide(std::span<Item> items, const Box& all)
    {
        // Boxes that span most of the node get a branch of their own, or they would stretch every branch.
        const auto isWide = [&](const Item& item) { return 2 * item.box.width() > all.width(); };
        const auto isTall = [&](const Item& item) { return 2 * item.box.height() > all.height(); };
        const auto wide = std::size_t(std::ranges::count_if(items, isWide));
        const auto tall = std::size_t(std::ranges::count_if(items, isTall));
        // If all boxes are wide, a split along X would not separate them, so Y is used even when
        // the node is wider than high.
        const bool alongX = wide != items.size() && (tall == items.size() || all.width() > all.height());
        // Neither group may be empty, or build would call itself without end.
        if (const std::size_t spanning = alongX ? wide : tall; spanning > 0 && spanning < items.size()) {
            std::ranges::partition(items, [&](const Item& item) { return alongX ? isWide(item) : isTall(item); });
            return spanning;
        }
        const auto middle = items.begin() + std::ssize(items) / 2;
        if (alongX)
            std::ranges::nth_element(items, middle, {},
                                     [](const Item& item) { return item.box.left + item.box.right; });
        else
            std::ranges::nth_element(items, middle, {},
                                     [](const Item& item) { return item.box.bottom + item.box.top; });
        return items.size() / 2;
    }

    std::vector<Item> m_items;
    std::vector<Node> m_nodes;
};

template <class T>
std::vector<T> SortedOnce(std::vector<T> values)
{
    // A merge sort: the values come in runs, which can ruin a quicksort's pivots.
    if (values.size() < 64)
        std::ranges::sort(values);
    else
        std::ranges::stable_sort(values);
    // A key may have several boxes and so be found more than once.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

} // namespace

struct SpatialIndex::Data {
    std::vector<Tree> trees;
    std::vector<Item> fresh; // too few for a tree
    // The value of `removals` just after the key was last removed. Entries stay, since trees may
    // still hold dead items.
    std::unordered_map<Key, std::uint64_t> removedAt;
    std::uint64_t removals = 0;

    // An item is dead if its key was removed after it came. Key 7, inserted at count 0 and removed
    // at 1, is dead as 1 > 0; inserted again it is born at 1 and lives, while its old box stays
    // dead.
    bool isAlive(const Item& item) const
    {
        // Nothing was removed since it came, which spares the lookup.
        if (item.born == removals)
            return true;
        const auto removed = removedAt.find(item.key);
        return removed == removedAt.end() || removed->second <= item.born;
    }
    void addAlive(const std::vector<Item>& items, std::vector<Item>& alive) const
    {
        std::ranges::copy_if(items, std::back_inserter(alive), [&](const Item& item) { return isAlive(item); });
    }
};

SpatialIndex::SpatialIndex() : m_data(std::make_unique<Data>()) {}
SpatialIndex::SpatialIndex(SpatialIndex&&) noexcept = default;
SpatialIndex& SpatialIndex::operator=(SpatialIndex&&) noexcept = default;
SpatialIndex::~SpatialIndex() = default;

SpatialIndex::SpatialIndex(const std::vector<Entry>& entries) : SpatialIndex()
{
    std::vector<Item> items;
    items.reserve(entries.size());
    for (const auto& [key, box] : entries)
        if (IsUsable(box))
            items.push_back({BoxOf(box), key, 0});
    m_data->trees.emplace_back(std::move(items));
}

// Earlier boxes of the same key stay in place; update replaces them.
void SpatialIndex::insert(Key key, const AcDbExtents& box)
{
    constexpr std::size_t kMostFresh = 64;
    auto& [trees, fresh, removedAt, removals] = *m_data;
    if (IsUsable(box))
        fresh.push_back({BoxOf(box), key, removals});
    if (fresh.size() < kMostFresh)
        return;
    std::vector<Item> items;
    m_data->addAlive(fresh, items);
    fresh.clear();
    // Takes in trees, smallest first, that hold at most twice the items gathered so far. With 64
    // fresh boxes and trees of 200 and 100, all alive, 100 <= 128 and then 200 <= 328, so a single
    // tree of 364 results. Each tree thus stays more than twice as large as the next, which keeps
    // their number low.
    for (; !trees.empty() && trees.back().items().size() <= 2 * items.size(); trees.pop_back())
        m_data->addAlive(trees.back().items(), items);
    trees.emplace_back(std::move(items));
}

void SpatialIndex::remove(Key key)
{
    // One mark covers all boxes that the key has had so far.
    m_data->removedAt[key] = ++m_data->removals;
}

void SpatialIndex::update(Key key, const AcDbExtents& box)
{
    // Has to come first, or the mark would hit the new box as well. If the new box is unusable,
    // the key simply stays removed.
    remove(key);
    insert(key, box);
}

std::vector<SpatialIndex::Key> SpatialIndex::query(const AcDbExtents& box) const
{
    std::vector<Key> keys;
    keys.reserve(16);
    const Box wanted = BoxOf(box);
    const auto take = [&](const Item& item) {
        if (m_data->isAlive(item))
            keys.push_back(item.key);
    };
    for (const Tree& tree : m_data->trees)
        tree.visit(wanted, take);
    // insert leaves fewer than 64 of these, so a plain scan will do.
    for (const Item& item : m_data->fresh)
        if (item.box.overlaps(wanted))
            take(item);
    return SortedOnce(std::move(keys));
}

std::vector<std::pair<SpatialIndex::Key, SpatialIndex::Key>> SpatialIndex::overlappingPairs() const
{
    std::vector<std::pair<Key, Key>> pairs;
    const auto take = [&](const Item& a, const Item& b) {
        // Boxes of one key do not pair with each other. With the smaller key in front, (3, 5) and
        // (5, 3) become the same pair for SortedOnce.
        if (a.key != b.key)
            pairs.emplace_back(std::min(a.key, b.key), std::max(a.key, b.key));
    };
    // Here the one tree holds exactly the living boxes and can be used as it is.
    if (m_data->trees.size() == 1 && m_data->fresh.empty() && m_data->removals == 0) {
        m_data->trees.front().visitPairs(take);
    } else {
        // Pairs may lie across trees, so the living boxes are gathered into a temporary one.
        std::vector<Item> items;
        m_data->addAlive(m_data->fresh, items);
        for (const Tree& tree : m_data->trees)
            m_data->addAlive(tree.items(), items);
        Tree(std::move(items)).visitPairs(take);
    }
    return SortedOnce(std::move(pairs));
}
