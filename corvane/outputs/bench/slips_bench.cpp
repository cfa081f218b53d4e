// Bet slips of "Tutte": slips of four columns read from a column list of 3^13 rows and drawn,
// one job a slip, into a PDF file and into a recording of the printer's calls. A full integral
// makes 398,581 slips.

#include "corvane/outputs/Slips.h"
#include "corvane/outputs/ui/frmprnsc.h"
#include "db/database.h"
#include "db/statement.h"
#include "dialogs/dialogs.h"
#include "print/devices.h"
#include "print/target.h"

#include <QApplication>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr long kColumns = 1594323; // 3^13

QApplication& app() {
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these are
    // static like the object itself.
    static int argc = 1;
    static char name[] = "slips_bench";
    static char* argv[] = {name, nullptr};
    // The platform is chosen when the application is constructed, so the variable has to be set
    // before that; a value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    // A dialog no benchmark answers fails instead of waiting for a click.
    dialogs::setTestMode(true);
    return a;
}

// A column list holding the full integral, built once.
const fs::path& columnList() {
    static const fs::path path = [] {
        // The process id keeps benchmarks running at the same time from sharing one file.
        const fs::path p = fs::temp_directory_path() / ("slips-bench-" + std::to_string(::getpid()) + ".mdb");
        fs::remove(p);
        db::Database d = db::Database::create(p.string());
        d.execute(
            "CREATE TABLE colonne (IDcol INTEGER PRIMARY KEY AUTOINCREMENT, posizione INTEGER, colonna TEXT, "
            "percentuale TEXT)");
        // Without one transaction round the loop, each insert would be committed on its own.
        d.beginTransaction();
        db::Statement ins =
            d.prepare("INSERT INTO colonne (posizione, colonna, percentuale) VALUES (?, ?, '0,000')");
        std::string col(13, '1');
        for (long code = 0; code < kColumns; ++code) {
            long c = code;
            // Writes the code in base 3 from match 13 backwards, so the last match changes
            // fastest: code 5 gives eleven "1" and then "X2".
            for (int i = 12; i >= 0; --i) {
                col[static_cast<std::size_t>(i)] = "1X2"[c % 3];
                c /= 3;
            }
            ins.bindInt64(1, code + 1);
            ins.bindText(2, col);
            ins.run();
        }
        d.commit();
        return p;
    }();
    return path;
}

const corvane::SlipLayout kLayout{2160, 1585, 247, 800, true};

// Slips spread over the whole list, as "Tutte" walks it.
void drawSlips(benchmark::State& state, print::Printer& printer) {
    // Opening the list, and building it on the first call, happens before the loop and so stays
    // out of the timing.
    db::Database d = db::Database::open(columnList().string());
    corvane::SlipReader reader(d);
    const print::Picture marker = print::Picture::fromFile(QStringLiteral(CORVANE_MARKERS_DIR "/marc1.svg"));
    const corvane::SlipRange all{1, static_cast<corvane::Long>(kColumns)};
    const corvane::Long slips = corvane::slip_count(all);
    corvane::Long k = 0;
    for (auto _ : state) {
        const corvane::SlipRange slip = corvane::slip_of(all, k);
        corvane::draw_slip(printer, kLayout, slip, reader.read(slip), marker, "12", "01/02/2003");
        // 9973 is prime and does not divide the 398581 slips, so each slip comes up once before
        // any repeats. From 0, 39 steps reach 388947 and the next wraps round to 339.
        k = (k + 9973) % slips;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["slips/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SlipsIntoPdf(benchmark::State& state) {
    // Qt needs the application object to exist before the printer is made.
    app();
    const fs::path pdf = fs::temp_directory_path() / ("slips-bench-" + std::to_string(::getpid()) + ".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    {
        print::PrinterDevice device(printer);
        print::Printer p(&device);
        drawSlips(state, p);
        // Finishing falls after the timed loop, and the block ends the device's life before the
        // file is removed.
        device.finish();
    }
    fs::remove(pdf);
}
BENCHMARK(BM_SlipsIntoPdf)->Unit(benchmark::kMicrosecond);

// Draws the same sequence of slips with no PDF behind it, so the gap to BM_SlipsIntoPdf shows what
// the PDF output costs.
void BM_SlipsRecorded(benchmark::State& state) {
    app();
    print::RecordingDevice device;
    print::Printer p(&device);
    drawSlips(state, p);
}
BENCHMARK(BM_SlipsRecorded)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The benchmarks share the list, so it can go only after the last of them has run; hence a
    // main written out here.
    fs::remove(columnList());
    return 0;
}
