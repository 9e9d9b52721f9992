#pragma once

#include <future>
#include <thread>

// Prepares, on threads of their own, the two things the explorer window waits for while it is
// built and that the toolkit would otherwise fetch on the user-interface thread: the fonts
// (reading the system's font configuration and listing the installed fonts) and the
// connection to the desktop's session bus (which the screen-reader bridge and the menu bar
// ask for when the first caption is set). Done beside the toolkit's own start and the building
// of the window, the window opens sooner.
//
// The font configuration library's initialisation may run on any thread; it starts at once,
// and the user-interface thread waits for it (fontConfigurationRead()) before its first font.
// The toolkit's font database and its bus connections, both safe to use from any thread, can
// be made only once the application object exists: applicationReady() says so. Where no font
// configuration library is loaded, only the database is filled; where there is no session
// bus, the attempt fails on the helper thread as it would have on the main one.
class StartupWarmUp {
public:
    StartupWarmUp();
    ~StartupWarmUp();

    StartupWarmUp(const StartupWarmUp &) = delete;
    StartupWarmUp &operator=(const StartupWarmUp &) = delete;

    void applicationReady();
    // Waits until the font configuration has been read. The first use of a font must come
    // after it: the font configuration library does not wait for a reading in progress on
    // another thread but starts one of its own, so that the whole reading would be done twice,
    // the second time on the user-interface thread.
    void fontConfigurationRead();

private:
    // true once the application exists, false if it never will
    std::promise<bool> m_application;
    std::shared_future<bool> m_ready = m_application.get_future().share();
    std::promise<void> m_fontConfiguration;
    std::shared_future<void> m_fontConfigurationRead = m_fontConfiguration.get_future().share();
    std::thread m_fonts;
    std::thread m_bus;
    bool m_released = false;
};
