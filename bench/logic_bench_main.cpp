// The main of the benchmarks that time the logic alone: no windows, and the
// document kinds registered as the program registers them at its start.
#include "vanteo/registry_kinds.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerDocumentKinds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
