#pragma once

#include <future>
#include <thread>

// Prepares the fonts on a thread of its own while the program starts. Reading the system's
// font configuration and listing the installed fonts take a good part of the start-up, and the
// first text the window lays out waits for both; done beside the toolkit's own start and the
// building of the window, the window opens sooner.
//
// The font configuration library's initialisation may run on any thread; it starts at once.
// The toolkit's font database, which is safe to use from any thread, can be filled only once
// the application object exists: applicationReady() says so. Where no font configuration
// library is loaded, only the database is filled.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();

    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    void applicationReady();

private:
    std::promise<bool> m_application; // true once the application exists, false if it never will
    std::thread m_thread;
    bool m_released = false;
};
