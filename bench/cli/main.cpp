#include "bench/ratioreporter.h"

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioTableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
