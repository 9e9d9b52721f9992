// SPDX-License-Identifier: MIT
// px-bench-help: the help-topics window for help-topics files of growing size.
//
//   help/window/lines:N   new HelpWindow, show, and the events that follow processed, in a working
//                         directory whose "pxhelp" has N lines: the file is read, split and
//                         sorted and the list filled while the window is created, so this is
//                         the time from the menu command to the window on screen
//   help/load/lines:N     HelpTopics::load alone (reading, decoding, sorting)
//
// With --memory=lines:N or --memory=mb:N the program measures memory instead, once, in a process
// of its own so that no earlier run leaves memory behind to be reused: it opens one help window
// on a file of N lines or of N million bytes and prints one line
//
//   memory file_bytes=F peak_bytes=P kept_bytes=K peak_ratio=P/F kept_ratio=K/F
//
// where P is the growth of the peak resident memory (VmHWM, reset just before) while the window
// is created and shown, and K the growth of the resident memory (VmRSS) while it stays open,
// both against the moment before; a first window on an empty file has loaded the fonts and the
// style by then.
//
// The files are generated here, in a temporary directory: CR LF lines of a 42-character
// subject field and a text, subjects in mixed letter case and in no order, so the case-blind
// sort has real work to do.

#include "bench/benchsupport.h"
#include "help/helptopics.h"
#include "help/helpwindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include <malloc.h>

namespace {

const int lineCounts[] = { 1000, 10000, 100000 };

// Writes a help-topics file of at least lines lines and minBytes bytes; the same file on every
// run.
bool writeTopicsFile(const QString &path, qint64 lines, qint64 minBytes = 0)
{
    static const char *const words[]
        = { "Roots", "factors", "Graph", "zoom", "Coefficient", "scroll bar", "Parabola", "vertex",
              "Discriminant", "complex", "Axis", "tick", "Enter", "increment", "Equation", "form" };
    QByteArray bytes;
    bytes.reserve(qsizetype(std::max(lines * 130, minBytes + 200)));
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (qint64 i = 0; i < lines || bytes.size() < minBytes; ++i) {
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

int listedTopics(HelpWindow *help)
{
    const auto *list = BenchSupport::control<QListView>(help, "lstHelp");
    return list && list->model() ? list->model()->rowCount() : -1;
}

void helpWindow(benchmark::State &state, int lines)
{
    if (!enterDirectory(state, lines))
        return;
    int shown = -1;
    for (auto _ : state) {
        std::unique_ptr<HelpWindow> help(new HelpWindow);
        help->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        shown = listedTopics(help.get());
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
}

void helpLoad(benchmark::State &state, int lines)
{
    if (!enterDirectory(state, lines))
        return;
    qsizetype count = 0;
    for (auto _ : state) {
        const HelpTopics::LoadResult result = HelpTopics::load();
        count = result.entries.size();
        benchmark::DoNotOptimize(count);
    }
    if (count != lines)
        state.SkipWithError("load read a different number of topics");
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

// A figure of /proc/self/status in bytes ("VmRSS", "VmHWM"), or -1.
qint64 statusBytes(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray(name) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// The memory measurement of --memory=lines:N or --memory=mb:N; see the top of this file.
int measureMemory(const char *what)
{
    qint64 lines = 0;
    qint64 minBytes = 0;
    if (std::strncmp(what, "lines:", 6) == 0)
        lines = std::atoll(what + 6);
    else if (std::strncmp(what, "mb:", 3) == 0)
        minBytes = std::atoll(what + 3) * 1'000'000;
    if (lines <= 0 && minBytes <= 0) {
        std::fprintf(stderr, "px-bench-help: --memory=lines:N or --memory=mb:N\n");
        return 2;
    }

    QTemporaryDir root;
    const QString empty = root.path() + QStringLiteral("/empty");
    const QString full = root.path() + QStringLiteral("/full");
    if (!root.isValid() || !QDir().mkpath(empty) || !QDir().mkpath(full)
        || !writeTopicsFile(full + QStringLiteral("/pxhelp"), lines, minBytes)) {
        std::fprintf(stderr, "px-bench-help: cannot write the help-topics file\n");
        return 1;
    }
    const qint64 fileBytes = QFile(full + QStringLiteral("/pxhelp")).size();

    // The first window loads what every later one shares: fonts, style, menu bar.
    QDir::setCurrent(empty);
    {
        std::unique_ptr<HelpWindow> first(new HelpWindow);
        first->show();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    malloc_trim(0);

    QDir::setCurrent(full);
    const qint64 before = statusBytes("VmRSS");
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    // "5" resets the peak resident memory to the present one (Linux 4.0 and later).
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1) {
        std::fprintf(stderr, "px-bench-help: cannot reset the peak resident memory\n");
        return 1;
    }
    clearRefs.close();
    std::unique_ptr<HelpWindow> help(new HelpWindow);
    help->show();
    QCoreApplication::processEvents();
    const qint64 peak = statusBytes("VmHWM") - before;
    const qint64 kept = statusBytes("VmRSS") - before;
    const int listed = listedTopics(help.get());
    if (listed <= 0 || (lines > 0 && listed < lines)) {
        std::fprintf(stderr, "px-bench-help: lstHelp lists %d topics\n", listed);
        return 1;
    }
    std::printf("memory file_bytes=%lld peak_bytes=%lld kept_bytes=%lld peak_ratio=%.2f "
                "kept_ratio=%.2f\n",
        static_cast<long long>(fileBytes), static_cast<long long>(peak),
        static_cast<long long>(kept), double(peak) / double(fileBytes),
        double(kept) / double(fileBytes));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--memory=", 9) != 0)
            continue;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        return measureMemory(argv[i] + 9);
    }
    return BenchSupport::run(argc, argv, registerAll);
}
