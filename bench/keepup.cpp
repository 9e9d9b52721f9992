// SPDX-License-Identifier: MIT
// px-bench-keepup: whether the explorer window keeps up with fast input, or leaves a backlog.
//
//   keepup/arrow-held     the upper arrow of sclA held down with the mouse for 1.5 s, so the
//                         scroll bar's auto-repeat steps it again and again
//   keepup/typed-enters   40 values typed into txtA, each followed by Enter, one every 10 ms
//                         (four times the usual keyboard auto-repeat rate)
//   keepup/typed-burst    the same 40 values arriving all at once, as a backlog of input
//   keepup/zoom-clicks    40 clicks on btnZoomOut, one every 10 ms
//
// The figure (the benchmark's time) is the lag of the last value: from the last input event
// to the end of the first paint of the plot that shows the final value (txtA's text, or the
// zoom factor, then is the final one). max_lag_ms is the worst lag of any value, steps the
// number of values. The window is shown on the offscreen platform, where paints happen as on
// a screen.

#include "bench/benchsupport.h"
#include "explorer/explorerwindow.h"
#include "explorer/numbertext.h"
#include "tests/scrollbarparts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Sees every event after its receiver has handled it, so a paint is timed when it is done.
class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;
    std::function<void(QObject *, QEvent::Type)> handled;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        const bool result = QApplication::notify(receiver, event);
        if (handled)
            handled(receiver, type);
        return result;
    }
};

BenchApplication *benchApp()
{
    return static_cast<BenchApplication *>(QCoreApplication::instance());
}

QElapsedTimer clock;

// Runs the application's event loop for ms milliseconds, as the program's own loop runs:
// events are handled as they arrive. QTest::qWait and qWaitFor sleep 10 ms between their
// rounds of events, which would add up to 10 ms to a lag that the program does not have.
void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Paint {
    qint64 ns;
    QString shownA; // txtA's text when the plot was painted
    QString shownZoom; // and the zoom factor
};

// The explorer window, shown, with the controls the scenarios use and a log of plot paints.
struct Explorer {
    ExplorerWindow px;
    QScrollBar *sclA = nullptr;
    QLineEdit *txtA = nullptr;
    QPushButton *btnZoomOut = nullptr;
    QWidget *picPlot = nullptr;
    std::vector<Paint> paints;

    bool open(benchmark::State &state)
    {
        sclA = BenchSupport::control<QScrollBar>(&px, "sclA");
        txtA = BenchSupport::control<QLineEdit>(&px, "txtA");
        btnZoomOut = BenchSupport::control<QPushButton>(&px, "btnZoomOut");
        picPlot = BenchSupport::control<QWidget>(&px, "picPlot");
        px.show();
        if (!QTest::qWaitForWindowExposed(&px)) {
            state.SkipWithError("the explorer window was not exposed");
            return false;
        }
        QTest::qWait(50);
        benchApp()->handled = [this](QObject *receiver, QEvent::Type type) {
            if (type == QEvent::Paint && receiver == picPlot)
                paints.push_back(
                    { clock.nsecsElapsed(), txtA->text(), QString::number(px.rangeScale()) });
        };
        return true;
    }

    ~Explorer() { benchApp()->handled = nullptr; }

    // The first paint at or after ns whose text (txtA's or the zoom's) satisfies shows, or null.
    const Paint *paintAfter(
        qint64 ns, QString Paint::*shown, const std::function<bool(const QString &)> &shows) const
    {
        for (const Paint &paint : paints) {
            if (paint.ns >= ns && shows(paint.*shown))
                return &paint;
        }
        return nullptr;
    }
};

// Reports the lag of the last step as the benchmark's time; the worst one as a counter.
// stepTimes[k] is when value k arrived, texts[k] what txtA (or the zoom, with shown
// &Paint::shownZoom) shows once it is applied.
void reportLags(benchmark::State &state, const Explorer &explorer,
    const std::vector<qint64> &stepTimes, const std::vector<QString> &texts, double &worstMs,
    QString Paint::*shown = &Paint::shownA)
{
    const int steps = int(stepTimes.size());
    for (int k = 0; k < steps; ++k) {
        // Value k counts as shown once a paint shows it or any later value.
        auto showsKOrLater = [&](const QString &shown) {
            for (int j = k; j < steps; ++j) {
                if (texts[j] == shown)
                    return true;
            }
            return false;
        };
        const Paint *paint = explorer.paintAfter(stepTimes[k], shown, showsKOrLater);
        if (!paint) {
            state.SkipWithError(QStringLiteral("value %1 of %2 never reached the screen")
                                    .arg(k + 1)
                                    .arg(steps)
                                    .toUtf8()
                                    .constData());
            return;
        }
        const double lagMs = (paint->ns - stepTimes[k]) / 1e6;
        worstMs = std::max(worstMs, lagMs);
        if (k == steps - 1)
            state.SetIterationTime(lagMs / 1e3);
    }
}

QPoint upperArrow(QScrollBar *bar)
{
    return scrollBarPart(bar, QStyle::SC_ScrollBarSubLine).center();
}

void arrowHeld(benchmark::State &state)
{
    double worstMs = 0;
    int steps = 0;
    for (auto _ : state) {
        Explorer explorer;
        if (!explorer.open(state))
            return;
        std::vector<qint64> stepTimes;
        std::vector<int> positions;
        // actionTriggered comes before the new position is set, so before the refresh.
        QObject::connect(explorer.sclA, &QAbstractSlider::actionTriggered, explorer.sclA,
            [&] { stepTimes.push_back(clock.nsecsElapsed()); });
        QObject::connect(explorer.sclA, &QAbstractSlider::valueChanged, explorer.sclA,
            [&](int position) { positions.push_back(position); });
        const QPoint arrow = upperArrow(explorer.sclA);
        QTest::mousePress(explorer.sclA, Qt::LeftButton, {}, arrow);
        runEventLoop(1500);
        QTest::mouseRelease(explorer.sclA, Qt::LeftButton, {}, arrow);
        runEventLoop(200);
        if (stepTimes.size() < 3 || positions.size() != stepTimes.size()) {
            state.SkipWithError("the held arrow did not repeat");
            return;
        }
        std::vector<QString> texts;
        for (int position : positions)
            texts.push_back(
                NumberText::boxText(NumberText::coefficientFromPosition(position), true));
        reportLags(state, explorer, stepTimes, texts, worstMs);
        steps = int(stepTimes.size());
    }
    state.counters["max_lag_ms"] = worstMs;
    state.counters["steps"] = steps;
}

// Posts the keys of one typed value and Enter to the box.
void typeValue(QLineEdit *box, const QString &value)
{
    QCoreApplication::postEvent(
        box, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier));
    QCoreApplication::postEvent(
        box, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier));
    for (QChar ch : value) {
        const int key = ch == u'.' ? Qt::Key_Period : Qt::Key_0 + ch.digitValue();
        QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, key, {}, QString(ch)));
        QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyRelease, key, {}, QString(ch)));
    }
    QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}));
    QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, {}));
}

// Runs step(k) for k = 0 .. steps - 1, one every intervalMs, on an event loop as the program's
// own, recording when each step began; false when the steps did not all come in ten times the
// time they should take.
bool paced(
    int steps, int intervalMs, std::vector<qint64> &stepTimes, const std::function<void(int)> &step)
{
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(intervalMs);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        const int k = int(stepTimes.size());
        stepTimes.push_back(clock.nsecsElapsed());
        step(k);
        if (k + 1 == steps) {
            timer.stop();
            loop.quit();
        }
    });
    timer.start();
    QTimer::singleShot(steps * intervalMs * 10, &loop, &QEventLoop::quit);
    loop.exec();
    return !timer.isActive();
}

void typedEnters(benchmark::State &state, int intervalMs)
{
    const int steps = 40;
    double worstMs = 0;
    for (auto _ : state) {
        Explorer explorer;
        if (!explorer.open(state))
            return;
        std::vector<QString> typed, texts;
        for (int k = 0; k < steps; ++k) {
            typed.push_back(QString::number(1 + 0.5 * (k + 1)));
            texts.push_back(NumberText::boxText(NumberText::read(typed.back()), true));
        }
        std::vector<qint64> stepTimes;
        if (intervalMs == 0) {
            for (int k = 0; k < steps; ++k) {
                stepTimes.push_back(clock.nsecsElapsed());
                typeValue(explorer.txtA, typed[k]);
            }
        } else if (!paced(steps, intervalMs, stepTimes,
                       [&](int k) { typeValue(explorer.txtA, typed[k]); })) {
            state.SkipWithError("the typing timer did not finish");
            return;
        }
        runEventLoop(200);
        reportLags(state, explorer, stepTimes, texts, worstMs);
    }
    state.counters["max_lag_ms"] = worstMs;
    state.counters["steps"] = steps;
}

// Clicks on btnZoomOut arriving every intervalMs: the press and release of each are posted
// together, as a fast mouse delivers them.
void zoomClicks(benchmark::State &state, int intervalMs)
{
    const int steps = 40;
    double worstMs = 0;
    for (auto _ : state) {
        Explorer explorer;
        if (!explorer.open(state))
            return;
        std::vector<QString> texts;
        double zoom = explorer.px.rangeScale();
        for (int k = 0; k < steps; ++k) {
            zoom *= 2;
            texts.push_back(QString::number(zoom));
        }
        const QPoint centre = explorer.btnZoomOut->rect().center();
        std::vector<qint64> stepTimes;
        const bool finished = paced(steps, intervalMs, stepTimes, [&](int) {
            const QPointF global = explorer.btnZoomOut->mapToGlobal(QPointF(centre));
            for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
                QCoreApplication::postEvent(explorer.btnZoomOut,
                    new QMouseEvent(type, QPointF(centre), global, Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {}));
            }
        });
        if (!finished) {
            state.SkipWithError("the clicking timer did not finish");
            return;
        }
        runEventLoop(200);
        if (explorer.px.rangeScale() != zoom) {
            state.SkipWithError("the clicks did not all zoom out");
            return;
        }
        reportLags(state, explorer, stepTimes, texts, worstMs, &Paint::shownZoom);
    }
    state.counters["max_lag_ms"] = worstMs;
    state.counters["steps"] = steps;
}

void registerAll()
{
    clock.start();
    auto settings = [](benchmark::internal::Benchmark *benchmark) {
        benchmark->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    };
    settings(benchmark::RegisterBenchmark("keepup/arrow-held", arrowHeld));
    settings(benchmark::RegisterBenchmark("keepup/typed-enters", typedEnters, 10));
    settings(benchmark::RegisterBenchmark("keepup/typed-burst", typedEnters, 0));
    settings(benchmark::RegisterBenchmark("keepup/zoom-clicks", zoomClicks, 10));
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchSupport::run(
        argc, argv, registerAll, [](int &count, char **values) -> QApplication * {
            return new BenchApplication(count, values);
        });
}
