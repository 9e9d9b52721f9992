// SPDX-License-Identifier: MIT
// Faults planted on purpose, one per command-line word, to prove that the sanitizer build
// reports them and stops: if a report were lost (options not reaching the tests, a
// suppression naming too much, UBSan going on after a report) the whole suite would pass
// without checking anything. expect-report.cmake runs each and wants the report and a failure.

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Kept out of reach of the optimiser, so that the planted faults really happen.
volatile int sink;

// Forgets several objects: the scan for leaks is conservative, and the address of the last one
// may still stand in a register or a stack slot when the program ends.
void forgetObjects(const char *name)
{
    for (int k = 0; k < 8; ++k) {
        QObject *forgotten = new QObject;
        forgotten->setObjectName(QString::fromLatin1(name));
    }
}

int leakOwnObject()
{
    forgetObjects("forgotten");
    return 0;
}

// A leak made inside a handler that Qt's event loop calls: the stack of the allocation passes
// through Qt's libraries, which the suppressions must not hide.
int leakFromEventLoop(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [&app] {
        forgetObjects("forgotten in a handler");
        app.quit();
    });
    return app.exec();
}

int heapOverflow()
{
    char *buffer = new char[8];
    std::memset(buffer, 0, 8);
    sink = buffer[8 + sink];
    delete[] buffer;
    return 0;
}

int useAfterFree()
{
    int *value = new int(1);
    delete value;
    sink = *value;
    return 0;
}

int signedOverflow()
{
    int big = std::numeric_limits<int>::max() - sink;
    sink = big + 1;
    // Only reached when UBSan goes on after its report.
    std::puts("continued after undefined behaviour");
    return 0;
}

int floatToIntOverflow()
{
    volatile double huge = 1e300;
    sink = static_cast<int>(huge);
    std::puts("continued after undefined behaviour");
    return 0;
}

// Not a fault: checks that CTest handed this program the options of the sanitizer build
// (cmake/sanitize.cmake) and that the suppression file they name exists.
int optionsArrived()
{
    static const struct {
        const char *variable;
        const char *option;
    } required[] = {
        { "ASAN_OPTIONS", "detect_leaks=1" },
        { "ASAN_OPTIONS", "halt_on_error=1" },
        { "UBSAN_OPTIONS", "halt_on_error=1" },
        { "UBSAN_OPTIONS", "print_stacktrace=1" },
        { "LSAN_OPTIONS", "suppressions=" },
    };
    int missing = 0;
    for (const auto &wanted : required) {
        const char *value = std::getenv(wanted.variable);
        if (!value || !std::strstr(value, wanted.option)) {
            std::fprintf(stderr, "%s lacks %s\n", wanted.variable, wanted.option);
            ++missing;
        }
    }
    const char *lsan = std::getenv("LSAN_OPTIONS");
    const char *file = lsan ? std::strstr(lsan, "suppressions=") : nullptr;
    if (file) {
        std::string path(file + std::strlen("suppressions="));
        path = path.substr(0, path.find(':'));
        if (FILE *f = std::fopen(path.c_str(), "r"))
            std::fclose(f);
        else {
            std::fprintf(stderr, "no suppression file %s\n", path.c_str());
            ++missing;
        }
    }
    return missing == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    const char *fault = argc > 1 ? argv[1] : "";
    if (std::strcmp(fault, "options") == 0)
        return optionsArrived();
    if (std::strcmp(fault, "leak") == 0)
        return leakOwnObject();
    if (std::strcmp(fault, "leak-in-handler") == 0)
        return leakFromEventLoop(argc, argv);
    if (std::strcmp(fault, "heap-overflow") == 0)
        return heapOverflow();
    if (std::strcmp(fault, "use-after-free") == 0)
        return useAfterFree();
    if (std::strcmp(fault, "signed-overflow") == 0)
        return signedOverflow();
    if (std::strcmp(fault, "float-cast-overflow") == 0)
        return floatToIntOverflow();
    std::fprintf(stderr, "unknown fault '%s'\n", fault);
    return 2;
}
