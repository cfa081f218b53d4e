// Bet slips of "Tutte": slips of three developed columns of a system of 65,536 columns (all four
// signs on eight positions), decoded and drawn, one job a slip, into a PDF file and into a
// recording of the printer's calls.

#include "dialogs/dialogs.h"
#include "print/devices.h"
#include "print/slips.h"
#include "print/target.h"
#include "vendaro/core/Module1.h"
#include "vendaro/outputs/Slips.h"
#include "vendaro/outputs/ui/frmshow.h"

#include <QApplication>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

QApplication& app() {
    static int argc = 1;
    static char name[] = "slips_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    // A dialog no benchmark answers fails instead of waiting for a click.
    dialogs::setTestMode(true);
    return a;
}

// Every column of the integral of four signs on positions 1 to 8 and "1" on the others.
vendaro::Module1 bigSystem() {
    vendaro::Module1 m;
    for (std::size_t i = 1; i <= 12; ++i)
        for (std::size_t j = 1; j <= 4; ++j)
            m.base_snap(i, j) = (i <= 8 || j == 2) ? 1 : 0;
    m.n_col = 65536;
    m.col_num.assign(static_cast<std::size_t>(m.n_col) + 1, 0);
    for (vendaro::Long c = 1; c <= m.n_col; ++c)
        m.col_num[static_cast<std::size_t>(c)] = c;
    m.sch_x = 2160;
    m.sch_y = 1585;
    m.sch_dist = 247;
    m.sch_dist0 = 1050;
    m.sch_conc = 1;
    m.concorso = "12";
    m.data_conc = "01/02/03";
    m.titolo = "Vendaro+ v1.0";
    return m;
}

void drawSlips(benchmark::State& state, print::Printer& printer) {
    const vendaro::Module1 m = bigSystem();
    const print::Picture marker = print::Picture::fromFile(QStringLiteral(VENDARO_MARKERS_DIR "/marc1.svg"));
    const print::SlipRange all{1, m.n_col};
    const std::int32_t slips = print::slip_count(all, vendaro::kSlipColumns);
    std::int32_t k = 0;
    for (auto _ : state) {
        const print::SlipRange slip = print::slip_of(all, k, vendaro::kSlipColumns);
        vendaro::draw_slip(printer, m, slip.from, slip.to, marker);
        k = (k + 997) % slips;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["slips/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SlipsIntoPdf(benchmark::State& state) {
    app();
    const fs::path pdf =
        fs::temp_directory_path() / ("vendaro-slips-bench-" + std::to_string(::getpid()) + ".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    {
        print::PrinterDevice device(printer);
        print::Printer p(&device);
        drawSlips(state, p);
        device.finish();
    }
    fs::remove(pdf);
}
BENCHMARK(BM_SlipsIntoPdf)->Unit(benchmark::kMicrosecond);

void BM_SlipsRecorded(benchmark::State& state) {
    app();
    print::RecordingDevice device;
    print::Printer p(&device);
    drawSlips(state, p);
}
BENCHMARK(BM_SlipsRecorded)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
