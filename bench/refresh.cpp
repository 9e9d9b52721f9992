// SPDX-License-Identifier: MIT
// px-bench-refresh: the cost of one full refresh of the explorer window at each zoom factor.
//
// A refresh is updateCoefficients -> plotGraph -> showRootsAndFactors. It is measured at
// three depths, so that a slow figure shows where the time goes:
//
//   refresh/logic/scale:S   the pure work: three coefficients from scroll-bar positions and
//                           their box texts, the axes and the curve, the roots and factors
//   refresh/plot/scale:S    the same, plus drawing the plot into a PictureBox of the plot's
//                           size, as plotGraph draws it, and one paint of the box into an image
//   refresh/window/scale:S  the explorer window's own refresh, offscreen: setting sclA's
//                           position runs the whole chain, writing the labels included, and
//                           the plot's own paint that follows (not the rest of the screen)
//   refresh/everything/scale:S
//                           the same with everything of the graph's menu switched on: the
//                           vertex with its axis, the roots and the y-intercept with their
//                           labels, a kept curve (y = x² + 2x + 1, so that it differs), and
//                           the trace moved by the keys, which a refresh follows and tells to a
//                           screen reader
//
// The window figures need nothing of ExplorerWindow but its controls, found by object name:
// sclA (its change runs updateCoefficients), btnZoomIn and btnZoomOut (to reach a scale),
// lblXP (to check that the refresh ran), and for everything on the graph's menu entries
// (showVertex, showRoots, showIntercept, keepCurve) and picPlot for the trace's key. Until they
// exist the figure is "n/a". The window's refresh routines stay private; a test hook is not
// needed.
//
// The coefficient a alternates between 1 and 1.1 from one refresh to the next, as a scroll
// bar held down would change it, so no result can be carried over.

#include "bench/benchsupport.h"
#include "explorer/explorerwindow.h"
#include "explorer/numbertext.h"
#include "explorer/plotsampling.h"
#include "explorer/rootsfactors.h"
#include "ui/colours.h"
#include "ui/picturebox.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include <cmath>
#include <vector>

namespace {

// The zoom factors reported: far in, as the window opens, a few clicks out, far out, and the
// two ends the window allows.
struct ScaleCase {
    const char *label;
    double scale;
};
const std::vector<ScaleCase> scaleCases = {
    { "min", PlotSampling::minScale },
    { "0.0625", 0.0625 },
    { "1", 1 },
    { "4", 4 },
    { "64", 64 },
    { "max", PlotSampling::maxScale },
};

// The scroll-bar positions of a: -10 and -11 (a = 1 and a = 1.1); b and c stay at -10.
int positionOfA(int iteration)
{
    return iteration % 2 == 0 ? -10 : -11;
}

struct LogicResult {
    QString boxes[3];
    PlotSampling::Axes axes;
    std::vector<PlotSampling::Line> curve;
    RootsAndFactors texts;
};

void logicRefresh(int positionA, double scale, LogicResult &out)
{
    const double a = NumberText::coefficientFromPosition(positionA);
    const double b = NumberText::coefficientFromPosition(-10);
    const double c = NumberText::coefficientFromPosition(-10);
    out.boxes[0] = NumberText::boxText(a, true);
    out.boxes[1] = NumberText::boxText(b, false);
    out.boxes[2] = NumberText::boxText(c, false);
    out.axes = PlotSampling::axes(scale);
    out.curve = PlotSampling::curve(a, b, c, scale);
    out.texts = RootsAndFactors::compute(a, b, c);
}

void refreshLogic(benchmark::State &state, double scale)
{
    LogicResult result;
    int i = 0;
    for (auto _ : state) {
        logicRefresh(positionOfA(i++), scale, result);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    state.counters["segments"] = double(result.curve.size());
}

void refreshPlot(benchmark::State &state, double scale)
{
    // The plot box as the window lays it out: 3015 x 3000 twips, white on navy.
    PictureBox box;
    box.resize(201, 200);
    box.setBackColor(Colours::navy);
    box.setForeColor(Colours::white);
    box.setScale(-100 * scale, -100 * scale, 200 * scale, 200 * scale);
    const QString caption = QStringLiteral("1 Unit/Division");
    QImage painted(box.size(), QImage::Format_RGB32);
    LogicResult result;
    int i = 0;
    for (auto _ : state) {
        logicRefresh(positionOfA(i++), scale, result);
        box.clear();
        for (const PlotSampling::Line &line : result.axes.lines)
            box.drawLine(line.x1, line.y1, line.x2, line.y2);
        for (const PlotSampling::Band &band : result.axes.bands)
            box.fillRect(band.left, band.top, band.right, band.bottom);
        box.setCurrentPosition(-100 * scale, -100 * scale);
        box.printText(caption);
        for (const PlotSampling::Line &line : result.curve)
            box.drawLine(line.x1, line.y1, line.x2, line.y2);
        box.render(&painted);
        benchmark::DoNotOptimize(painted.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["lines"] = double(box.lineCount());
}

// Switches on everything the graph's menu offers, keeps y = x² + 2x + 1 and moves the trace
// by a key; returns what is missing for it, or an empty text.
QString switchEverythingOn(ExplorerWindow &px)
{
    for (const char *name : { "showVertex", "showRoots", "showIntercept" }) {
        auto *entry = BenchSupport::control<QAction>(&px, name);
        if (!entry)
            return QStringLiteral("the graph's menu has no %1 yet").arg(QLatin1String(name));
        entry->setChecked(true);
    }
    auto *sclB = BenchSupport::control<QScrollBar>(&px, "sclB");
    auto *keep = BenchSupport::control<QAction>(&px, "keepCurve");
    auto *picPlot = BenchSupport::control<PictureBox>(&px, "picPlot");
    if (!sclB || !keep || !picPlot)
        return QStringLiteral("the graph's menu has no keepCurve yet");
    sclB->setValue(-20);
    keep->trigger();
    sclB->setValue(-10);
    picPlot->setFocus();
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(picPlot, &right);
    return {};
}

void refreshWindow(benchmark::State &state, double scale, bool everythingOn)
{
    ExplorerWindow px;
    px.show();
    QCoreApplication::processEvents();
    auto *sclA = BenchSupport::control<QScrollBar>(&px, "sclA");
    auto *lblXP = BenchSupport::control<QLabel>(&px, "lblXP");
    if (!sclA || !lblXP) {
        BenchSupport::notAvailable(state, QStringLiteral("ExplorerWindow has no sclA/lblXP yet"));
        for (auto _ : state) { }
        return;
    }
    if (everythingOn) {
        const QString missing = switchEverythingOn(px);
        if (!missing.isEmpty()) {
            BenchSupport::notAvailable(state, missing);
            for (auto _ : state) { }
            return;
        }
    }
    const QString zoomProblem = BenchSupport::zoomTo(&px, scale);
    if (!zoomProblem.isEmpty()) {
        state.SkipWithError(zoomProblem.toUtf8().constData());
        for (auto _ : state) { }
        return;
    }
    // The refresh must really run: the first root of x² + x + 1 differs from that of
    // 1.1x² + x + 1.
    sclA->setValue(positionOfA(0));
    const QString before = lblXP->text();
    sclA->setValue(positionOfA(1));
    if (lblXP->text() == before) {
        state.SkipWithError("setting sclA did not refresh the roots");
        for (auto _ : state) { }
        return;
    }
    // The plot records its drawing and replays it when it is painted; the refresh is counted
    // with the plot's own paint (into an image, as onto the screen; its captions and the
    // window's other controls are not painted), and the trace's paint over it when it is on.
    auto *picPlot = BenchSupport::control<PictureBox>(&px, "picPlot");
    QWidget *trace = everythingOn ? BenchSupport::control<QWidget>(&px, "traceMark") : nullptr;
    QImage painted(picPlot->size(), QImage::Format_RGB32);
    int i = 0;
    for (auto _ : state) {
        sclA->setValue(positionOfA(i++));
        picPlot->render(&painted, QPoint(), QRegion(), {});
        if (trace)
            trace->render(&painted, trace->pos(), QRegion(), {});
        benchmark::DoNotOptimize(painted.constBits());
    }
    QCoreApplication::processEvents();
}

void refreshWindowAsItStarts(benchmark::State &state, double scale)
{
    refreshWindow(state, scale, false);
}

void refreshWindowWithEverythingOn(benchmark::State &state, double scale)
{
    refreshWindow(state, scale, true);
}

void registerAll()
{
    using Function = void (*)(benchmark::State &, double);
    const struct {
        const char *depth;
        Function function;
    } depths[] = {
        { "logic", refreshLogic },
        { "plot", refreshPlot },
        { "window", refreshWindowAsItStarts },
        { "everything", refreshWindowWithEverythingOn },
    };
    for (const auto &depth : depths) {
        for (const ScaleCase &scale : scaleCases) {
            const std::string name
                = std::string("refresh/") + depth.depth + "/scale:" + scale.label;
            benchmark::RegisterBenchmark(name.c_str(), depth.function, scale.scale)
                ->Unit(benchmark::kMicrosecond)
                ->MinTime(0.05)
                ->Repetitions(15)
                ->ReportAggregatesOnly(true);
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchSupport::run(argc, argv, registerAll);
}
