#include "app/fontwarmup.h"

#include <QFontDatabase>
#include <QStringList>

#include <dlfcn.h>

FontWarmUp::FontWarmUp()
{
    // Looked up rather than linked: the toolkit already loads the library on Linux desktops,
    // and the program needs no build dependency of its own for it.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    m_thread = std::thread([init, application = m_application.get_future()]() mutable {
        if (init)
            init();
        if (application.get())
            QFontDatabase::families();
    });
}

void FontWarmUp::applicationReady()
{
    if (!m_released) {
        m_released = true;
        m_application.set_value(true);
    }
}

FontWarmUp::~FontWarmUp()
{
    if (!m_released) {
        // No application came: the thread ends without touching the font database.
        m_released = true;
        m_application.set_value(false);
    }
    m_thread.join();
}
