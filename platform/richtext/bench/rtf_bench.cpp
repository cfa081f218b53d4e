// Reading help pages into a laid-out document, as the help window does: the time grows in
// proportion to the formatting runs of the page.

#include "richtext/rtfreader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

// A page of one paragraph of `runs` words, each in a format of its own.
QByteArray page(long long runs) {
    QByteArray rtf = "{\\rtf1 ";
    for (long long i = 0; i < runs; ++i)
        rtf += i % 2 == 0 ? "{\\b uno} " : "{\\i due} ";
    return rtf + "}";
}

void BM_ReadRuns(benchmark::State& state) {
    const QByteArray rtf = page(state.range(0));
    QTextDocument doc;
    doc.setTextWidth(600);
    doc.documentLayout(); // laid out as it is read, as in a window
    for (auto _ : state) {
        richtext::readRtf(rtf, doc);
        benchmark::DoNotOptimize(doc.documentLayout()->documentSize());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadRuns)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
