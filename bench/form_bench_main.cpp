// The main of the benchmarks that show forms: on Qt's offscreen platform, so
// that they run without a display, with the document kinds registered as the
// program registers them at its start.
#include "vanteo/registry_kinds.h"
#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerDocumentKinds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
