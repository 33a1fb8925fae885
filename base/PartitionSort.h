// The one quicksort of the system. Several of our comparisons are no strict orderings, and the order in which equal
// elements come out shows in bills and in product numbers, so no library sort can stand in for it.
#pragma once

#include <utility>

// Sorts items[first..last]. The middle element is the pivot, and only an element that is before(element, pivot) moves
// in front of it. The depth of the recursion is logarithmic, whatever the input.
template <class Items, class Before>
void PartitionSort(Items& items, int first, int last, const Before& before)
{
    using std::swap;
    while (first < last) {
        swap(items[first], items[first + (last - first) / 2]);
        int pivot = first;
        for (int i = first + 1; i <= last; ++i)
            if (before(items[i], items[first]))
                swap(items[++pivot], items[i]);
        swap(items[first], items[pivot]);

        // The two sides are independent, so taking the shorter one first changes nothing but the depth.
        if (pivot - first < last - pivot) {
            PartitionSort(items, first, pivot - 1, before);
            first = pivot + 1;
        } else {
            PartitionSort(items, pivot + 1, last, before);
            last = pivot - 1;
        }
    }
}

template <class Items, class Before>
void PartitionSort(Items& items, const Before& before)
{
    PartitionSort(items, 0, static_cast<int>(items.size()) - 1, before);
}

// The order that PartitionSort gives when no element is before another, in linear instead of quadratic time.
template <class Items>
void PartitionSortEqual(Items& items, int first, int last)
{
    using std::swap;
    for (; first < last; ++first)
        swap(items[first], items[first + (last - first) / 2]);
}
