// PartitionSort for long lists. That sort is quadratic when many keys are equal, and also for the very order in which
// products are collected from a drawing that was numbered in sequence. This one ranks the items first, and then makes
// the same exchanges without searching for them.
#pragma once

#include "base/PartitionSort.h"

#include <algorithm>
#include <span>
#include <vector>

// Replays PartitionSort on numbered items. `order` holds the items as they stand and gets them as they end up. Items
// are numbered by key, and ranks[item] is the lowest item with an equal key.
void PartitionSortByRank(std::vector<int>& order, const std::vector<int>& ranks);

// A stable sort that stays within bounds whatever the comparison says. It finishes each half before it touches the
// other, which keeps large records in the cache, and what is in order already costs one comparison for each item.
template <class Before>
void MergeSort(std::span<int> items, std::span<int> spare, const Before& before)
{
    if (items.size() < 2)
        return;
    const std::span<int> front = items.first(items.size() / 2), back = items.subspan(front.size());
    MergeSort(front, spare, before);
    MergeSort(back, spare, before);
    if (before(back.front(), front.back()))
        std::copy(spare.begin(), std::ranges::merge(front, back, spare.begin(), before).out, items.begin());
}

// Ranks sorted items: an item's rank is the place of the first item that is equal to it. With `onlyInOrder`, it gives
// false at the first item that is before the one in front of it. Items in order leave MergeSort as they came, after the
// same comparisons, so such items need no sorting: a long list is then read once and not twice.
template <class Before>
bool Rank(std::span<const int> items, std::span<int> ranks, const Before& before, bool onlyInOrder)
{
    for (std::size_t item = 0; item < items.size(); ++item) {
        if (onlyInOrder && item > 0 && before(items[item], items[item - 1]))
            return false;
        ranks[item] = item == 0 || before(items[item - 1], items[item]) ? static_cast<int>(item) : ranks[item - 1];
    }
    return true;
}

struct NoGuess {
    int operator()(const auto&) const { return 0; }
};

// Gives the order of PartitionSort: always for a short range, and for a long one if `before` does not contradict
// itself on these items. If it does, no order is right and this gives another one. `guess` only saves time: it gives
// each item a small key by which they are likely to be nearly in order.
template <class Items, class Before, class Guess = NoGuess>
void RankedSort(Items& items, int first, int last, const Before& before, const Guess& guess = {})
{
    constexpr int kShortRange = 1000;
    if (last - first < kShortRange)
        return PartitionSort(items, first, last, before);

    const int count = last - first + 1;
    std::vector<std::pair<decltype(guess(items[first])), int>> guessed;
    guessed.reserve(count);
    for (int place = first; place <= last; ++place)
        guessed.emplace_back(guess(items[place]), place);
    std::stable_sort(guessed.begin(), guessed.end());

    std::vector<int> places(count), ranks(count), order(count);
    std::ranges::transform(guessed, places.begin(), [](const auto& entry) { return entry.second; });
    const auto beforeAt = [&](int a, int b) { return before(items[a], items[b]); };
    if (!Rank(places, ranks, beforeAt, true)) {
        MergeSort(places, order, beforeAt);
        Rank(places, ranks, beforeAt, false);
    }
    for (int item = 0; item < count; ++item)
        order[places[item] - first] = item;
    PartitionSortByRank(order, ranks);

    std::vector<typename Items::value_type> sorted;
    sorted.reserve(count);
    for (const int item : order)
        sorted.push_back(std::move(items[places[item]]));
    std::move(sorted.begin(), sorted.end(), items.begin() + first);
}
