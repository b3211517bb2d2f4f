// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the whole ladder: laying out all 256 lines (11 pages) and writing them as a
// PDF file, over a program that uses every cell and shows every ladder comment.
#include "model/operands.h"
#include "model/project.h"
#include "model/text_codec.h"
#include "print/print_jobs.h"
#include "qt_bench_main.h"
#include "render/pdf_output.h"
#include "support/full_program.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace ziru;
using ziru::test::FillEveryCell;

struct PrintFixture
{
    std::unique_ptr<Project> project = MakeProject();
    PrintSelection selection;
    PdfSettings settings;
    // Declared after settings on purpose, since members initialize in declaration order and this
    // reads settings.paper and settings.resolution.
    PrintPageSizes sizes = PdfPageSizes(settings.paper, settings.resolution);
    PrintHeaderTexts header{"ZIRU® Ladder Editor V2.3 Rev.B - plant.ldr", "24-12-2026", true};

    PrintFixture()
    {
        FillEveryCell(project->model);
        // Only the ladder document is ticked, so the benchmarks below read just the first job that
        // layOut returns.
        selection.tick(FindPrintDocument("ladder")->index);
    }
    std::vector<PrintJob> layOut() const
    {
        return LayOutPrintJobs(project->model, selection, sizes, header);
    }
};

void LayOutAllLines(benchmark::State &st)
{
    const PrintFixture f;
    std::size_t items = 0;
    for (auto _ : st) {
        const std::vector<PrintJob> jobs = f.layOut();
        // Reset on each pass, so the label reports the items of one layout rather than a running
        // total over all iterations.
        items = 0;
        for (const PrintedPage &page : jobs.front().pages) {
            items += page.items.size();
        }
        benchmark::DoNotOptimize(items);
    }
    st.SetLabel(std::to_string(items) + " items on 11 pages");
}
BENCHMARK(LayOutAllLines)->Unit(benchmark::kMillisecond);

void LayOutAndWritePdf(benchmark::State &st)
{
    const PrintFixture f;
    std::size_t bytes = 0;
    for (auto _ : st) {
        const QByteArray pdf = PrintJobsPdf(f.layOut(), f.settings);
        bytes = std::size_t(pdf.size());
        // Passing the data pointer keeps the PDF bytes from being dropped as unused.
        benchmark::DoNotOptimize(pdf.constData());
    }
    // Integer division rounds down, e.g. 150000 bytes gives 146 KiB.
    st.SetLabel(std::to_string(bytes / 1024) + " KiB");
    // Runs after the timed loop, so laying out and writing this extra copy to the named path adds
    // nothing to the measured time.
    if (const char *out = std::getenv("ZIRU_PRINT_BENCH_PDF")) {
        // A look at what was timed.
        QFile file(QString::fromLocal8Bit(out));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(PrintJobsPdf(f.layOut(), f.settings));
        }
    }
}
BENCHMARK(LayOutAndWritePdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
