#include "ui/printingmodule.h"

#include "ui/printing.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

namespace {

constexpr char libraryName[] = "libpxprinting.so";

struct Loaded {
    const Printing::Functions *functions = nullptr;
    QString problem; // why there are none
};

Loaded load()
{
    // A library linked into the process already is taken as it is.
    void *library = dlopen(libraryName, RTLD_NOW | RTLD_NOLOAD);
    if (!library) {
        const QString path = QCoreApplication::applicationDirPath()
            + QStringLiteral("/" PX_PRINTING_DIR "/") + QLatin1String(libraryName);
        library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    }
    Loaded loaded;
    using Entry = const Printing::Functions *(*)();
    const auto entry
        = library ? reinterpret_cast<Entry>(dlsym(library, "px_printing_functions")) : nullptr;
    if (entry)
        loaded.functions = entry();
    if (!loaded.functions) {
        loaded.problem = QCoreApplication::translate("Printing",
            "The printing support of the program could not be loaded, so nothing was printed.");
        // The reason is for whoever installed the program, not for the student.
        const char *reason = dlerror();
        qWarning("parabolix-studio: %s", reason ? reason : "no printing entry point");
    }
    return loaded;
}

// Loaded once, on the first print, on the user-interface thread.
const Loaded &module()
{
    static const Loaded loaded = load();
    return loaded;
}

} // namespace

namespace PrintingModule {

QString printWidget(QWidget *widget, QPrinter &printer)
{
    const Loaded &loaded = module();
    return loaded.functions ? loaded.functions->printWidget(widget, printer) : loaded.problem;
}

QString printOnDefaultPrinter(QWidget *widget)
{
    const Loaded &loaded = module();
    return loaded.functions ? loaded.functions->printOnDefaultPrinter(widget) : loaded.problem;
}

} // namespace PrintingModule
