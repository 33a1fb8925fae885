#include "base/RankedSort.h"

namespace {

class Replay {
public:
    Replay(std::vector<int>& order, const std::vector<int>& ranks)
        : m_order(order), m_ranks(ranks), m_places(order.size())
    {
        for (int place = 0; place < std::ssize(order); ++place)
            m_places[order[place]] = place;
    }

    // Gives the place of the pivot.
    int Partition(int first, int last)
    {
        Exchange(first, first + (last - first) / 2);
        int pivot = first;
        for (const int place : PlacesBeforePivot(first, last))
            Exchange(++pivot, place);
        Exchange(first, pivot);
        return pivot;
    }

    // Without equal keys the way does not matter.
    void SortDistinct(int first, int last)
    {
        std::sort(m_order.begin() + first, m_order.begin() + last + 1);
        for (int place = first; place <= last; ++place)
            m_places[m_order[place]] = place;
    }

private:
    void Exchange(int a, int b)
    {
        std::swap(m_order[a], m_order[b]);
        m_places[m_order[a]] = a;
        m_places[m_order[b]] = b;
    }

    // A range holds the ranks that will end up in it, so a few items before the pivot are known without a search.
    const std::vector<int>& PlacesBeforePivot(int first, int last)
    {
        const int lowest = m_ranks[first], pivot = m_ranks[m_order[first]];
        m_found.clear();
        if (pivot - lowest < (last - first) / 16) {
            for (int item = lowest; item < pivot; ++item)
                if (m_places[item] > first)
                    m_found.push_back(m_places[item]);
            std::ranges::sort(m_found);
        } else {
            for (int place = first + 1; place <= last; ++place)
                if (m_order[place] < pivot)
                    m_found.push_back(place);
        }
        return m_found;
    }

    std::vector<int>& m_order;
    const std::vector<int>& m_ranks;
    std::vector<int> m_places; // of each item in m_order
    std::vector<int> m_found;
};

} // namespace

void PartitionSortByRank(std::vector<int>& order, const std::vector<int>& ranks)
{
    // tiesUpTo[i] counts the items up to i whose key is that of the item before.
    std::vector<int> tiesUpTo(ranks.size());
    for (int item = 1; item < std::ssize(ranks); ++item)
        tiesUpTo[item] = tiesUpTo[item - 1] + (ranks[item] != item);

    Replay replay(order, ranks);
    std::vector<std::pair<int, int>> pending{{0, static_cast<int>(order.size()) - 1}};
    while (!pending.empty()) {
        const auto [first, last] = pending.back();
        pending.pop_back();
        if (first >= last)
            continue;
        if (tiesUpTo[first] == tiesUpTo[last]) {
            replay.SortDistinct(first, last);
            continue;
        }
        const int pivot = replay.Partition(first, last);
        pending.push_back({pivot + 1, last});
        pending.push_back({first, pivot - 1});
    }
}

void PartitionSortByClass(std::vector<int>& order, const std::vector<int>& classes, int classCount,
                          const std::function<bool(int, int)>& classBefore)
{
    using Range = std::pair<int, int>;
    // Where no item is before one of the class. A later range within it holds some of the same items, so none there.
    std::vector<Range> settled(classCount, {1, 0});
    // Each pass over a range asks once for each class that it meets.
    std::vector<int> askedIn(classCount, -1);
    std::vector<char> isBefore(classCount);
    int pass = 0;

    std::vector<Range> pending{{0, static_cast<int>(order.size()) - 1}};
    while (!pending.empty()) {
        auto [first, last] = pending.back();
        pending.pop_back();
        while (first < last) {
            std::swap(order[first], order[first + (last - first) / 2]);
            const int pivot = classes[order[first]];
            if (settled[pivot].first <= first && last <= settled[pivot].second) {
                ++first;
                continue;
            }
            ++pass;
            const auto beforePivot = [&](int item) {
                const int kind = classes[item];
                if (askedIn[kind] != pass) {
                    askedIn[kind] = pass;
                    isBefore[kind] = classBefore(kind, pivot);
                }
                return isBefore[kind] != 0;
            };
            int end = first;
            for (int place = first + 1; place <= last; ++place)
                if (beforePivot(order[place]))
                    std::swap(order[++end], order[place]);
            std::swap(order[first], order[end]);
            if (end == first)
                settled[pivot] = {first + 1, last};
            pending.push_back({end + 1, last});
            last = end - 1;
        }
    }
}
