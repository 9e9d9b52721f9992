// SPDX-License-Identifier: MIT
// px-bench-cycles: the memory one open-and-close of the help and about windows leaves behind.
//
// Builds the explorer window as the program does, then opens the help window and the about
// window from its menu entries and closes each by its own "Close", CYCLES times (default
// 1000), letting the event loop delete them as it does in the program. Before and after it
// reads the resident memory (/proc/self/statm) and the heap bytes in use (mallinfo2), and
// prints one line:
//
//   cycles=1000 rss_per_cycle_bytes=... heap_per_cycle_bytes=... rss_after_trim_per_cycle_bytes=...
//
// The heap figure counts what is still allocated; the resident one also what the allocator
// keeps after it was freed. The last figure is the resident growth after malloc_trim(0) gives
// the free pages back. A leak of ours grows the heap figure without end; an allocator that
// keeps its freed pages grows only the resident one. A few warm-up cycles first fill the
// toolkit's caches of fonts, glyphs and styles, which later openings reuse.
//
// Two more lines do the same with the plainest pair of windows of the kind, a dialog with a
// text box and a list, each with its scroll bar, made and deleted by plain Qt, once as it
// comes and once coloured through its palette as the program's windows are: what any Qt
// program pays for a window opened and closed, the yardsticks for the first line. The last
// line names the limit of Qt's pixmap cache, which keeps the style's pictures of controls: a
// palette set anew makes the pictures of the window's scroll bars anew, and the cache keeps
// them until it is full.
//
//   px-bench-cycles [CYCLES [WARMUP]]   platform from QT_QPA_PLATFORM (offscreen without a display)

#include "explorer/explorerwindow.h"
#include "tests/topwindows.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <functional>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

namespace {

long residentBytes()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

long heapInUseBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return long(info.uordblks + info.hblkhd);
}

// Lets the windows appear, and the closed ones be deleted, as the event loop does between clicks.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// One opening and closing of each window; false if a window did not come or go.
bool cycle(QWidget *px)
{
    for (const TopWindows::Secondary &w : TopWindows::secondaries) {
        if (!TopWindows::choose(px, w.openEntry))
            return false;
        settle();
        QWidget *opened = TopWindows::shownNamed(w.objectName);
        if (!opened || !TopWindows::choose(opened, w.closeEntry))
            return false;
        settle();
        if (TopWindows::shownNamed(w.objectName))
            return false;
    }
    return true;
}

// The yardstick: a dialog of plain Qt with a text box and a list, opened and closed twice;
// coloured, its background set through its palette, as the program's windows are.
bool plainCycle(QWidget *owner, bool coloured)
{
    for (int i = 0; i < 2; ++i) {
        auto *dialog = new QDialog(owner);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        if (coloured) {
            QPalette palette = dialog->palette();
            palette.setColor(QPalette::Window, Qt::lightGray);
            dialog->setPalette(palette);
        }
        auto *layout = new QVBoxLayout(dialog);
        auto *list = new QListWidget(dialog);
        list->addItems({ QStringLiteral("Roots"), QStringLiteral("Factors") });
        layout->addWidget(list);
        auto *text = new QPlainTextEdit(QStringLiteral("A text about it."), dialog);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        layout->addWidget(text);
        dialog->show();
        settle();
        dialog->close();
        settle();
    }
    return true;
}

// Runs warmUp and then cycles cycles of one and prints its line.
bool measure(const char *name, int cycles, int warmUp, const std::function<bool()> &one)
{
    for (int i = 0; i < warmUp; ++i) {
        if (!one())
            return false;
    }
    malloc_trim(0);
    const long rssBefore = residentBytes();
    const long heapBefore = heapInUseBytes();
    for (int i = 0; i < cycles; ++i) {
        if (!one())
            return false;
    }
    const long rssAfter = residentBytes();
    const long heapAfter = heapInUseBytes();
    malloc_trim(0);
    const long rssTrimmed = residentBytes();
    std::printf("%s: cycles=%d rss_per_cycle_bytes=%.0f heap_per_cycle_bytes=%.0f "
                "rss_after_trim_per_cycle_bytes=%.0f\n",
        name, cycles, double(rssAfter - rssBefore) / cycles,
        double(heapAfter - heapBefore) / cycles, double(rssTrimmed - rssBefore) / cycles);
    return true;
}

// The offscreen platform says at every raise() that it cannot; nothing else is dropped.
void quietPlatform(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

int main(int argc, char *argv[])
{
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int warmUp = argc > 2 ? std::atoi(argv[2]) : 20;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The help window reads "pxhelp" from the working directory: a few subjects of the usual kind.
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        return 2;
    QFile topics(QStringLiteral("pxhelp"));
    if (!topics.open(QIODevice::WriteOnly))
        return 2;
    for (const char *subject : { "Roots", "Factors", "Graph", "Zoom", "Coefficients" })
        topics.write(QByteArray(subject).leftJustified(42, ' ') + "A text about it.\r\n");
    topics.close();

    qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(Fonts::sans(8.25, false));
    ExplorerWindow px;
    px.show();
    settle();

    if (!measure("help+about", cycles, warmUp, [&px] { return cycle(&px); })
        || !measure("plain Qt", cycles, warmUp, [&px] { return plainCycle(&px, false); })
        || !measure(
            "plain Qt, coloured", cycles, warmUp, [&px] { return plainCycle(&px, true); })) {
        std::fputs("px-bench-cycles: a window did not open or close\n", stderr);
        return 1;
    }
    std::printf("pixmap cache limit: %d KiB\n", QPixmapCache::cacheLimit());
    return 0;
}
