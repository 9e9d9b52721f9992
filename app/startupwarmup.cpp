#include "app/startupwarmup.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QStringList>

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

StartupWarmUp::StartupWarmUp()
{
    // Looked up rather than linked: the toolkit already loads the library on Linux desktops,
    // and the program needs no build dependency of its own for it.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    m_fonts = std::thread([this, init, ready = m_ready] {
        // At the lowest priority the font work takes what the user-interface thread and the
        // X server leave idle; at their priority the window mapped no sooner.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
        if (init)
            init();
        m_fontConfiguration.set_value();
        if (ready.get())
            QFontDatabase::families();
    });
    // Mostly a wait for the bus (or for the helper that starts one), so it has a thread of its
    // own rather than holding up the fonts.
    m_bus = std::thread([ready = m_ready] {
        if (ready.get())
            QDBusConnection::sessionBus();
    });
}

void StartupWarmUp::applicationReady()
{
    if (!m_released) {
        m_released = true;
        m_application.set_value(true);
    }
}

void StartupWarmUp::fontConfigurationRead()
{
    m_fontConfigurationRead.wait();
}

StartupWarmUp::~StartupWarmUp()
{
    if (!m_released) {
        // No application came: the threads end without touching the toolkit.
        m_released = true;
        m_application.set_value(false);
    }
    m_fonts.join();
    m_bus.join();
}
