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

// Keys that tie when they are less than 3 apart, so that the ties contradict each other, and items in classes of equal
// keys that a mark tells apart.
TEST(ClassedSort, GivesTheOrderOfPartitionSortAlsoWhenTheComparisonContradictsItself)
{
    const auto near = [](const Item& a, const Item& b) { return a.first + 3 <= b.first; };
    const auto key = [](const Item& item) { return item.first; };
    std::mt19937 random(9); // NOLINT(bugprone-random-generator-seed): the same cases on every run
    for (const int keys : {1, 5, 40, 3000}) {
        std::vector<Item> shuffled, collected;
        for (int i = 0; i < 3000; ++i) {
            shuffled.push_back({static_cast<int>(random() % keys), i});
            collected.push_back({i * keys / 3000, i});
        }
        PartitionSortEqual(collected, 0, 2999);
        for (auto items : {shuffled, collected}) {
            auto expected = items;
            PartitionSort(expected, 2, 2998, near);
            ClassedSort(items, 2, 2998, near, key);
            EXPECT_TRUE(items == expected) << keys << " keys";
        }
    }
}

TEST(ClassedSort, FindsOutWhetherAComparisonIsConsistent)
{
    const std::vector<int> values{5, 1, 4, 1, 9, 2, 6};
    const auto of = [&](auto compare) {
        return IsConsistentOrder(static_cast<int>(values.size()),
                                 [&](int a, int b) { return compare(values[a], values[b]); });
    };
    EXPECT_TRUE(of([](int a, int b) { return a < b ? -1 : a > b; }));
    EXPECT_TRUE(of([](int a, int b) { return (a / 3 > b / 3) - (a / 3 < b / 3); }));
    // Ties that do not follow from each other, a tie that ends the comparison, and one way only.
    EXPECT_FALSE(of([](int a, int b) { return std::abs(a - b) < 2 ? 0 : a < b ? -1 : 1; }));
    EXPECT_FALSE(of([](int a, int b) { return a == b ? 0 : a / 3 == b / 3 ? 1 : a < b ? -1 : 1; }));
    EXPECT_FALSE(of([](int a, int b) { return a < b ? -1 : 0; }));
}
