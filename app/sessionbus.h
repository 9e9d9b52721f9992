#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Finds the desktop's session bus when the environment does not name one.
//
// Without DBUS_SESSION_BUS_ADDRESS, libdbus runs "dbus-launch --autolaunch" on every start of
// the program. That helper looks on the X display for a bus it started earlier for the same
// user and machine, announced as the owner of an X selection whose window carries the bus's
// address, and starts a new bus only when there is none. Starting the helper costs a process
// and a second X connection on every start, which on a busy two-core machine held the window
// back by several milliseconds. adoptAnnouncedBus() does the helper's lookup itself and names
// the announced bus in the environment, so that libdbus connects to that same bus at once.
// When nothing is announced it changes nothing, and libdbus starts the helper as before, which
// then starts and announces a bus: a screen reader started later finds the program there.
//
// It does not start a bus, connect to one or read anything but the announcement.
namespace SessionBus {

// The X selection under which dbus-launch announces the bus of a user on a machine.
std::string announcementSelection(std::string_view userName, std::string_view machineId);

// The machine's D-Bus identity, as libdbus reads it: the first of the files that holds one
// (32 hexadecimal digits on its first line).
std::optional<std::string> machineId(
    std::initializer_list<const char *> files = { "/var/lib/dbus/machine-id", "/etc/machine-id" });

// The address announced under the selection on the X display displayName (nullptr: DISPLAY),
// if the selection has an owner whose announcement is well formed.
std::optional<std::string> announcedAddress(const char *displayName, const std::string &selection);

// Names the announced session bus in DBUS_SESSION_BUS_ADDRESS when libdbus would otherwise
// autolaunch: no address in the environment (not even an empty one), an X display, and no
// per-user bus socket in XDG_RUNTIME_DIR. It sets an environment variable, so it must run
// before any other thread.
void adoptAnnouncedBus();

} // namespace SessionBus
