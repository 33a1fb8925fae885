// From labels to the rows of a bill: collect, sort and merge. 100,000 labels should take about 1.5 s, and at most 13
// times as long as 10,000.
#include "base/PartitionSort.h"
#include "bench/Sizes.h"
#include "model/ProductPropertyPtrList.h"
#include "tests/model/Records.h"
#include "tests/support/Panels.h"

#include <benchmark/benchmark.h>

#include <ranges>

namespace {

// `sizes` is how many different panels there are.
void CollectSortMerge(benchmark::State& state, int sizes)
{
    AcDbDatabase drawing;
    SetWorkingDatabase(&drawing);
    AcDbObjectIdArray labels;
    for (int i = 0; i < state.range(0); ++i) {
        const int size = i % sizes, wider = size % 500, taller = size / 500, row = i / 300, column = i % 300;
        labels.append(AddPanel(Format(L"A%d", i + 1), {column * 1000.0, row * 1000.0}, 300 + wider, 300 + taller));
    }

    for (auto _ : state) {
        CProductPropertyPtrList list(labels);
        list.Sort({L"箱号", L"使用部位", L"产品", L"编号"}, -1, -1);
        list.NewMergeBlkInfo(0, 1, 1);
        state.counters["rows"] = list.length();
    }
}

// Only the sort, of products that a bill cannot tell apart by its keys: a dozen copies of each code, in boxes written
// in two ways and on floors with and without a rank.
void SortTies(benchmark::State& state)
{
    std::vector<CProductProperty> products;
    for (int i = 0; i < state.range(0); ++i) {
        CProductProperty& product = products.emplace_back(Record(Format(L"A%d", i / 12 + 1)));
        product.PackageNO = i % 3 ? L"1" : L"01";
        product.PickBoxNumber = 1;
        product.UsePosition = i % 5 ? L"1F" : L"2F";
        product.UsePositionRank = i % 7 ? -1 : 0;
    }
    for (auto _ : state) {
        CProductPropertyPtrList list;
        for (const CProductProperty& product : products | std::views::reverse)
            list.append(new CProductProperty(product));
        list.Sort({L"箱号", L"使用部位", L"产品", L"编号"}, -1, -1);
        benchmark::DoNotOptimize(list.at(0));
    }
}

// Only the sort, of products that all differ, in the order in which the labels of a drawing numbered in sequence are
// collected.
void SortCollected(benchmark::State& state)
{
    std::vector<std::unique_ptr<CProductProperty>> products;
    for (int i = 0; i < state.range(0); ++i)
        products.push_back(std::make_unique<CProductProperty>(Record(Format(L"A%d", i + 1))));
    PartitionSortEqual(products, 0, static_cast<int>(products.size()) - 1);
    for (auto _ : state) {
        CProductPropertyPtrList list;
        for (const auto& product : products)
            list.append(new CProductProperty(*product));
        list.Sort({L"箱号", L"使用部位", L"产品", L"编号"}, -1, -1);
        benchmark::DoNotOptimize(list.at(0));
    }
}

} // namespace

BENCHMARK_CAPTURE(CollectSortMerge, equal, 1)->Apply(OneRunOfEachSize);
BENCHMARK_CAPTURE(CollectSortMerge, different, 100'000)->Apply(OneRunOfEachSize);
BENCHMARK(SortTies)->Apply(OneRunOfEachSize);
BENCHMARK(SortCollected)->Apply(OneRunOfEachSize);
