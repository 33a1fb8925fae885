// PartitionSort for long lists. That sort is quadratic when many keys are equal, and also for the very order in which
// products are collected from a drawing that was numbered in sequence. RankedSort ranks the items first, and then makes
// the same exchanges without searching for them; that takes a comparison that does not contradict itself, which
// IsConsistentOrder finds out. ClassedSort takes any comparison, and saves what items that are alike would repeat.
#pragma once

#include "base/PartitionSort.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <span>
#include <type_traits>
#include <unordered_map>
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

// Whether `compare` orders `count` items consistently, so that RankedSort gives the order of PartitionSort with it.
// compare(a, b) is negative when a is before b, 0 when they are alike, positive when b is before a. It takes about
// count * count comparisons.
template <class Compare>
bool IsConsistentOrder(int count, const Compare& compare)
{
    std::vector<int> items(count), spare(count), levels(count);
    std::iota(items.begin(), items.end(), 0);
    MergeSort(std::span(items), std::span(spare), [&](int a, int b) { return compare(a, b) < 0; });
    for (int place = 1; place < count; ++place)
        levels[place] = levels[place - 1] + (compare(items[place - 1], items[place]) < 0 ? 1 : 0);
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    for (int a = 0; a < count; ++a)
        for (int b = a; b < count; ++b) {
            const int expected = sign(levels[a] - levels[b]);
            if (sign(compare(items[a], items[b])) != expected || sign(compare(items[b], items[a])) != -expected)
                return false;
        }
    return true;
}

// Whether compare(a, b) is 0 for all pairs of `count` items.
template <class Compare>
bool AllAlike(int count, const Compare& compare)
{
    for (int a = 0; a < count; ++a)
        for (int b = 0; b < count; ++b)
            if (compare(a, b) != 0)
                return false;
    return true;
}

struct NoGuess {
    int operator()(const auto&) const { return 0; }
};

// Below this many items the sorts here hand the range to PartitionSort itself.
constexpr int kShortRange = 1000;

// Gives the order of PartitionSort: always for a short range, and for a long one if `before` does not contradict
// itself on these items. If it does, no order is right and this gives another one. `guess` only saves time: it gives
// each item a small key by which they are likely to be nearly in order.
template <class Items, class Before, class Guess = NoGuess>
void RankedSort(Items& items, int first, int last, const Before& before, const Guess& guess = {})
{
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

// Replays PartitionSort on numbered items that belong to numbered classes: `order` holds the items as they stand and
// gets them as they end up, classes[item] is the class of an item, and classBefore(a, b) compares an item of class a
// with one of class b.
void PartitionSortByClass(std::vector<int>& order, const std::vector<int>& classes, int classCount,
                          const std::function<bool(int, int)>& classBefore);

// Gives the order of PartitionSort for any comparison, also for one that contradicts itself, where RankedSort cannot.
// `sameAs` gives each item a key: items with equal keys must be alike to `before`, in either place. Then only one item
// of each class is compared with a pivot, and a pivot whose class has nothing before it in a range is compared no more
// there; so it is fast when most items have the same key as many others, and as PartitionSort when they do not.
template <class Items, class Before, class SameAs>
void ClassedSort(Items& items, int first, int last, const Before& before, const SameAs& sameAs)
{
    if (last - first < kShortRange)
        return PartitionSort(items, first, last, before);

    const int count = last - first + 1;
    std::vector<int> classes(count), examples;
    using Key = std::decay_t<std::invoke_result_t<SameAs, decltype(items[first])>>;
    std::conditional_t<std::is_default_constructible_v<std::hash<Key>>, std::unordered_map<Key, int>,
                       std::map<Key, int>>
        known;
    for (int item = 0; item < count; ++item) {
        const auto [entry, isNew] = known.try_emplace(sameAs(items[first + item]), static_cast<int>(examples.size()));
        if (isNew)
            examples.push_back(first + item);
        classes[item] = entry->second;
    }
    known.clear();

    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    PartitionSortByClass(order, classes, static_cast<int>(examples.size()),
                         [&](int a, int b) { return before(items[examples[a]], items[examples[b]]); });

    std::vector<typename Items::value_type> sorted;
    sorted.reserve(count);
    for (const int item : order)
        sorted.push_back(std::move(items[first + item]));
    std::move(sorted.begin(), sorted.end(), items.begin() + first);
}
