#include "base/RankedSort.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace {

using Item = std::pair<int, int>; // a key, and what tells equal keys apart

bool ByKey(const Item& a, const Item& b)
{
    return a.first < b.first;
}

} // namespace

TEST(RankedSort, LeavesEqualKeysInTheOrderOfPartitionSort)
{
    constexpr int kCount = 3000;
    std::mt19937 random(7); // NOLINT(bugprone-random-generator-seed): the same cases on every run
    for (const int keys : {1, 2, 40, 1500, kCount}) {
        std::vector<Item> shuffled, collected;
        for (int i = 0; i < kCount; ++i) {
            shuffled.push_back({random() % keys, i});
            collected.push_back({i * keys / kCount, i});
        }
        const std::vector<Item> inOrder = collected;
        // The one out of order comes after all the others have been ranked.
        std::vector<Item> lastOutOfOrder = inOrder;
        lastOutOfOrder[kCount - 4].first = -1;
        PartitionSortEqual(collected, 0, kCount - 1);

        for (auto items : {shuffled, collected, inOrder, lastOutOfOrder}) {
            auto expected = items;
            PartitionSort(expected, 5, kCount - 3, ByKey);
            RankedSort(items, 5, kCount - 3, ByKey);
            EXPECT_TRUE(items == expected) << keys << " keys";
        }
    }
}

TEST(RankedSort, LosesNothingWhenTheComparisonContradictsItself)
{
    std::vector<int> items(3000);
    std::iota(items.begin(), items.end(), 0);
    const auto all = items;
    RankedSort(items, 0, 2999, [](int a, int b) { return (a * 31 + b * 17) % 3 != 0; });
    std::ranges::sort(items);
    EXPECT_TRUE(items == all);
}
