// For comparing a job on 10,000 products with one on 100,000. A user's job runs once, in memory that the system has yet
// to hand out, and that is much of its cost. So each size runs once, and bench/run-all gives it a process of its own.
#pragma once

#include <benchmark/benchmark.h>

inline void OneRunOfEachSize(benchmark::internal::Benchmark* bench)
{
    bench->Arg(10'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);
}

// For comparing one outline of 100,000 vertices with one of 1,000,000, in the same way.
inline void OneRunOfEachLength(benchmark::internal::Benchmark* bench)
{
    bench->Arg(100'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);
}
