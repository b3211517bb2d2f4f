#include <QApplication>

#include <benchmark/benchmark.h>

// The main() of the window benchmarks: one QApplication, on the offscreen platform unless
// the environment names another, then the benchmarks the command line selects.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
