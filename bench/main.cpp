// The benchmarks use memory as the program does.
#include "platform/system/Heap.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    PrepareHeapForLargeJobs();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
