// SPDX-License-Identifier: MIT
#include "bench/benchsupport.h"

#include <QApplication>
#include <QPushButton>

#include <cmath>
#include <memory>

namespace BenchSupport {

int run(int &argc, char **argv, const std::function<void()> &registerAll,
    const std::function<QApplication *(int &, char **)> &makeApplication)
{
    // Google Benchmark takes its own options out of argv first; Qt sees the rest.
    benchmark::Initialize(&argc, argv);
    // Must precede the application's construction, which is when Qt picks its platform; a variable
    // set but empty counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QApplication> app(
        makeApplication ? makeApplication(argc, argv) : new QApplication(argc, argv));
    // The program's own look, which its scroll bars are laid out for.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Registered only now, so that registerAll() may already use the application.
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

void notAvailable(benchmark::State &state, const QString &reason)
{
    state.SkipWithError(("n/a: " + reason).toUtf8().constData());
}

QString zoomTo(QWidget *explorer, double scale)
{
    auto *zoomIn = control<QPushButton>(explorer, "btnZoomIn");
    auto *zoomOut = control<QPushButton>(explorer, "btnZoomOut");
    if (!zoomIn || !zoomOut)
        return QStringLiteral("no zoom buttons yet");
    // Each click counts as a factor of two: scale 4 gives 2 clicks of btnZoomOut, 0.5 gives -1 and
    // so one of btnZoomIn, 1 gives none. The count assumes the window starts at scale 1.
    const int steps = int(std::lround(std::log2(scale)));
    QPushButton *button = steps > 0 ? zoomOut : zoomIn;
    for (int i = 0; i < std::abs(steps); ++i) {
        // click() does nothing on a disabled button, so without this test the caller would measure
        // at the wrong scale. Clicks already made are not undone.
        if (!button->isEnabled())
            return QStringLiteral("%1 is unavailable after %2 clicks")
                .arg(button->objectName())
                .arg(i);
        button->click();
    }
    return {};
}

} // namespace BenchSupport
