// PartitionSort for long lists. That sort is quadratic when many keys are equal, and also for the very order in which
// products are collected from a drawing that was numbered in sequence. This one ranks the items first, and then makes
// the same exchanges without searching for them.
#pragma once

#include "base/PartitionSort.h"

#include <algorithm>
#include <numeric>
#include <vector>

// Replays PartitionSort on numbered items. `order` holds the items as they stand and gets them as they end up. Items
// are numbered by key, and ranks[item] is the lowest item with an equal key.
void PartitionSortByRank(std::vector<int>& order, const std::vector<int>& ranks);

// Gives the order of PartitionSort: always for a short range, and for a long one if `before` does not contradict
// itself on these items. If it does, no order is right and this gives another one.
template <class Items, class Before>
void RankedSort(Items& items, int first, int last, const Before& before)
{
    constexpr int kShortRange = 1000;
    if (last - first < kShortRange)
        return PartitionSort(items, first, last, before);

    const int count = last - first + 1;
    std::vector<int> places(count), ranks(count), order(count);
    std::iota(places.begin(), places.end(), first);
    // A merge sort stays within bounds whatever the comparison says.
    std::stable_sort(places.begin(), places.end(), [&](int a, int b) { return before(items[a], items[b]); });
    for (int item = 0; item < count; ++item) {
        ranks[item] = item == 0 || before(items[places[item - 1]], items[places[item]]) ? item : ranks[item - 1];
        order[places[item] - first] = item;
    }
    PartitionSortByRank(order, ranks);

    std::vector<typename Items::value_type> sorted;
    sorted.reserve(count);
    for (const int item : order)
        sorted.push_back(std::move(items[places[item]]));
    std::move(sorted.begin(), sorted.end(), items.begin() + first);
}
