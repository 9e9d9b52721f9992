// SPDX-License-Identifier: MIT
// px-bench-export: writing a picture of the graph for a worksheet.
//
//   export/svg   ExplorerWindow::saveGraph of the graph as it is after start-up into an SVG
//                file: the picture drawn from the box's display list with the equation beneath,
//                the bytes made in memory and the file written whole and committed, for the
//                explorer window shown offscreen

#include "bench/benchsupport.h"
#include "explorer/explorerwindow.h"
#include "explorer/graphpicture.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

void exportSvg(benchmark::State &state)
{
    ExplorerWindow px;
    px.show();
    QCoreApplication::processEvents();
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/graph.svg");
    bool saved = false;
    for (auto _ : state)
        saved = px.saveGraph(path, GraphPicture::defaultDotsPerInch);
    if (!saved)
        state.SkipWithError("the SVG file was not written");
    else
        state.counters["svg_bytes"] = double(QFileInfo(path).size());
}

void registerAll()
{
    benchmark::RegisterBenchmark("export/svg", exportSvg)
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
