#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the application starts.
// The first text the window lays out needs it, and reading it takes a good part of the start-up;
// done beside the toolkit's own start, the window opens sooner. Only the font configuration
// library's own initialisation runs on the thread, which that library allows from any thread;
// nothing of Qt does. Where no such library is loaded, nothing happens.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();

    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

private:
    std::thread m_thread;
};
