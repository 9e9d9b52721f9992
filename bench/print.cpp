// SPDX-License-Identifier: MIT
// px-bench-print: producing the printed page of the explorer window as a PDF file.
//
//   print/pdf   a QPrinter writing a PDF file, WidgetPage::print of the window's interior
//               onto it, and the printer closed (the file complete on disk), for the explorer
//               window as it is after start-up, shown offscreen

#include "bench/benchsupport.h"
#include "explorer/explorerwindow.h"
#include "ui/widgetpage.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

void printPdf(benchmark::State &state)
{
    ExplorerWindow px;
    px.show();
    QCoreApplication::processEvents();
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/page.pdf");
    // What "Print" prints: the window's interior below the menu bar.
    QWidget *interior = px.centralWidget();
    QString problem;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        problem = WidgetPage::print(interior, printer);
    }
    if (!problem.isEmpty())
        state.SkipWithError(problem.toUtf8().constData());
    else if (QFileInfo(path).size() == 0)
        state.SkipWithError("the PDF file is empty");
    else
        state.counters["pdf_bytes"] = double(QFileInfo(path).size());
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
