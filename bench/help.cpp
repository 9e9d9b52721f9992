// px-bench-help: creating the help-topics window for help-topics files of growing size.
//
//   help/window/lines:N   new HELP, show, and the events that follow processed, in a working
//                         directory whose "pxhelp" has N lines: the file is read, split and
//                         sorted and the list filled while the window is created, so this is
//                         the time from the menu command to the window on screen
//   help/load/lines:N     HelpTopics::LoadHelpTopics alone (reading, decoding, sorting)
//
// Both are compiled only when their headers exist (help/helpwindow.h, help/helptopics.h);
// until then the figures are "n/a". The files are generated here, in a temporary directory:
// CR LF lines of a 42-character subject field and a text, subjects in mixed letter case and
// in no order, so the case-blind sort has real work to do.

#include "bench/benchsupport.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>

#include <cstdint>
#include <map>
#include <memory>

#if __has_include("help/helpwindow.h")
#include "help/helpwindow.h"
#define PX_HAVE_HELP_WINDOW 1
#endif
#if __has_include("help/helptopics.h")
#include "help/helptopics.h"
#define PX_HAVE_HELP_TOPICS 1
#endif

namespace {

const int lineCounts[] = { 1000, 10000, 100000 };

#if defined(PX_HAVE_HELP_WINDOW) || defined(PX_HAVE_HELP_TOPICS)

// Writes a help-topics file of lines lines; the same file on every run.
bool writeTopicsFile(const QString &path, int lines)
{
    static const char *const words[]
        = { "Roots", "factors", "Graph", "zoom", "Coefficient", "scroll bar", "Parabola", "vertex",
              "Discriminant", "complex", "Axis", "tick", "Enter", "increment", "Equation", "form" };
    QByteArray bytes;
    bytes.reserve(lines * 110);
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int i = 0; i < lines; ++i) {
        QByteArray subject = QByteArray(words[next() % 16]) + ' ' + words[next() % 16] + ' '
            + QByteArray::number(next() % 100000);
        subject = subject.left(42).leftJustified(42, ' ');
        bytes += subject;
        bytes += "The text of this topic, number ";
        bytes += QByteArray::number(i);
        bytes += ", as one long line that the text box wraps.\r\n";
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One directory per line count, made on first use and kept for the whole run.
QString directoryFor(int lines)
{
    static QTemporaryDir root;
    static std::map<int, QString> made;
    auto found = made.find(lines);
    if (found != made.end())
        return found->second;
    const QString dir = root.path() + QStringLiteral("/lines-%1").arg(lines);
    if (!root.isValid() || !QDir().mkpath(dir)
        || !writeTopicsFile(dir + QStringLiteral("/pxhelp"), lines))
        return {};
    made.emplace(lines, dir);
    return dir;
}

bool enterDirectory(benchmark::State &state, int lines)
{
    const QString dir = directoryFor(lines);
    if (dir.isEmpty() || !QDir::setCurrent(dir)) {
        state.SkipWithError("cannot write the help-topics file");
        return false;
    }
    return true;
}
#endif

void helpWindow(benchmark::State &state, int lines)
{
#ifdef PX_HAVE_HELP_WINDOW
    if (!enterDirectory(state, lines))
        return;
    int shown = -1;
    for (auto _ : state) {
        std::unique_ptr<HELP> help(new HELP);
        help->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (auto *list = BenchSupport::control<QListView>(help.get(), "lstHelp"))
            shown = list->model() ? list->model()->rowCount() : -1;
        help.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (shown != lines) {
        state.SkipWithError(QStringLiteral("lstHelp lists %1 of %2 topics")
                                .arg(shown)
                                .arg(lines)
                                .toUtf8()
                                .constData());
    }
#else
    Q_UNUSED(lines);
    BenchSupport::notAvailable(state, QStringLiteral("no help window (HELP) yet"));
#endif
}

void helpLoad(benchmark::State &state, int lines)
{
#ifdef PX_HAVE_HELP_TOPICS
    if (!enterDirectory(state, lines))
        return;
    qsizetype count = 0;
    for (auto _ : state) {
        const HelpTopics::LoadResult result = HelpTopics::LoadHelpTopics();
        count = result.entries.size();
        benchmark::DoNotOptimize(count);
    }
    if (count != lines)
        state.SkipWithError("LoadHelpTopics read a different number of topics");
#else
    Q_UNUSED(lines);
    BenchSupport::notAvailable(state, QStringLiteral("no help-topics reader yet"));
#endif
}

void registerAll()
{
    for (int lines : lineCounts) {
        const std::string suffix = "/lines:" + std::to_string(lines);
        // Large files take a few hundred milliseconds a window: fewer repetitions there.
        const int repetitions = lines >= 100000 ? 5 : 11;
        benchmark::RegisterBenchmark(("help/window" + suffix).c_str(), helpWindow, lines)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("help/load" + suffix).c_str(), helpLoad, lines)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.1)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchSupport::run(argc, argv, registerAll);
}
