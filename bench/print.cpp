// px-bench-print: producing the printed page of the explorer window as a PDF file.
//
//   print/pdf   a QPrinter writing a PDF file, Printing::printWidget of the window's interior
//               onto it, and the printer closed (the file complete on disk), for the explorer
//               window as it is after start-up, shown offscreen
//
// Compiled against ui/printing.h when it exists; the figure is "n/a" until both the printing
// helper and the explorer window's controls are there (an empty stand-in window would give a
// figure that means nothing).

#include "bench/benchsupport.h"
#include "explorer/px21.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>

#if __has_include("ui/printing.h")
#include "ui/printing.h"
#define PX_HAVE_PRINTING 1
#endif

namespace {

void printPdf(benchmark::State &state)
{
#ifdef PX_HAVE_PRINTING
    PX21 px;
    px.show();
    QCoreApplication::processEvents();
    if (!BenchSupport::control<QScrollBar>(&px, "sclA")) {
        BenchSupport::notAvailable(state, QStringLiteral("PX21 has no controls yet"));
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/page.pdf");
    // What "Print" prints: the window's interior below the menu bar.
    QWidget *interior = px.centralWidget() ? px.centralWidget() : &px;
    QString problem;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        problem = Printing::printWidget(interior, printer);
    }
    if (!problem.isEmpty())
        state.SkipWithError(problem.toUtf8().constData());
    else if (QFileInfo(path).size() == 0)
        state.SkipWithError("the PDF file is empty");
    else
        state.counters["pdf_bytes"] = double(QFileInfo(path).size());
#else
    BenchSupport::notAvailable(state, QStringLiteral("no printing helper (ui/printing.h) yet"));
#endif
}

void registerAll()
{
    benchmark::RegisterBenchmark("print/pdf", printPdf)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2)
        ->Repetitions(7)
        ->ReportAggregatesOnly(true);
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchSupport::run(argc, argv, registerAll);
}
