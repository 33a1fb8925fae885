// For comparing a job on 10,000 products with one on 100,000. A user's job runs once, in memory that the system has yet
// to hand out, and that is much of its cost. Repeating the small job in memory that is warm would flatter it.
#pragma once

#include <benchmark/benchmark.h>

#include <malloc.h>

inline void OneColdRunOfEachSize(benchmark::internal::Benchmark* bench)
{
    bench->Arg(10'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);
}

// Call it just before the timed loop.
inline void ReturnFreeMemory()
{
    malloc_trim(0);
}
