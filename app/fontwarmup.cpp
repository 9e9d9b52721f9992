#include "app/fontwarmup.h"

#include <dlfcn.h>

FontWarmUp::FontWarmUp()
{
    // Looked up rather than linked: the toolkit already loads the library on Linux desktops,
    // and the program needs no build dependency of its own for it.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (init)
        m_thread = std::thread(init);
}

FontWarmUp::~FontWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}
