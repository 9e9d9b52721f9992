/*
 * Finds the D-Bus session bus that dbus-launch announced on the X display and puts its address
 * into the program's environment. The user's name and the machine id form the name of an X
 * selection; the window owning that selection carries the address as a property. Each step gives
 * an empty result when it fails, and the environment then stays as it was. Because the result is
 * an environment variable, adoptAnnouncedBus has to run before anything looks up the session bus
 * and before other threads read the environment.
 */
#include "app/sessionbus.h"

#include <xcb/xcb.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The names dbus-launch gives its announcement.
constexpr std::string_view selectionPrefix = "_DBUS_SESSION_BUS_SELECTION_";
constexpr std::string_view addressProperty = "_DBUS_SESSION_BUS_ADDRESS";
// dbus-launch reads at most 1024 four-byte units of the address.
constexpr uint32_t addressLengthUnits = 1024;

// Exactly 32 hexadecimal digits in either case; an id written with dashes is refused.
bool isMachineId(std::string_view text)
{
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

// A bus address is printable ASCII (D-Bus escapes everything else in it).
bool isAddress(std::string_view text)
{
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// True only for a socket that belongs to this user: a plain file named "bus", or another user's
// socket, does not count.
bool hasUserBusSocket()
{
    const char *runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (!runtimeDir || !*runtimeDir)
        return false;
    struct stat info { };
    const std::string socketPath = std::string(runtimeDir) + "/bus";
    return stat(socketPath.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)
        && info.st_uid == getuid();
}

std::optional<std::string> userName()
{
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd *found = nullptr;
    // A return of 0 with found still null means that the user has no entry, so both are checked.
    // The entry's strings lie in buffer, which is why the name is copied out before returning.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found
        || !found->pw_name)
        return std::nullopt;
    return std::string(found->pw_name);
}

// xcb's replies are malloc'd.
struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};

// Takes over a reply, which may be null after an error; callers test the pointer before reading
// from it.
template<typename Reply> std::unique_ptr<Reply, FreeReply> owned(Reply *reply)
{
    return std::unique_ptr<Reply, FreeReply>(reply);
}

} // namespace

namespace SessionBus {

std::string announcementSelection(std::string_view userName, std::string_view machineId)
{
    std::string name(selectionPrefix);
    name.append(userName);
    name.push_back('_');
    name.append(machineId);
    return name;
}

// The first file holding a valid id wins; one that is missing, empty or malformed is passed over
// for the next.
std::optional<std::string> machineId(std::initializer_list<const char *> files)
{
    // Read with the system's calls: the standard streams' locale machinery alone would make
    // the program's start-up memory some 0.4 MiB larger.
    for (const char *path : files) {
        const int fd = open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Room for the 32 digits and their line end; a longer first line is cut off at 64
        // characters and then fails the length check.
        char buffer[64];
        const ssize_t length = read(fd, buffer, sizeof buffer);
        close(fd);
        if (length <= 0)
            continue;
        std::string_view line(buffer, static_cast<std::size_t>(length));
        line = line.substr(0, line.find('\n'));
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.remove_suffix(1);
        if (isMachineId(line))
            return std::string(line);
    }
    return std::nullopt;
}

std::optional<std::string> announcedAddress(const char *displayName, const std::string &selection)
{
    // xcb_connect returns a connection object even when it fails, and that too must be
    // disconnected, so it is owned before the error check.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(displayName, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return std::nullopt;
    xcb_connection_t *c = connection.get();

    // Only existing atoms: when nobody made them, nothing was ever announced.
    const xcb_intern_atom_cookie_t selectionCookie
        = xcb_intern_atom(c, true, static_cast<uint16_t>(selection.size()), selection.data());
    const xcb_intern_atom_cookie_t addressCookie = xcb_intern_atom(
        c, true, static_cast<uint16_t>(addressProperty.size()), addressProperty.data());
    // Both requests are sent before the first reply is awaited, which costs one round trip to the
    // server instead of two.
    const auto selectionAtom = owned(xcb_intern_atom_reply(c, selectionCookie, nullptr));
    const auto addressAtom = owned(xcb_intern_atom_reply(c, addressCookie, nullptr));
    if (!selectionAtom || !addressAtom || selectionAtom->atom == XCB_ATOM_NONE
        || addressAtom->atom == XCB_ATOM_NONE)
        return std::nullopt;

    const auto owner = owned(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selectionAtom->atom), nullptr));
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return std::nullopt;

    // Reads without deleting, so the property stays for other programs. The limit is 1024 × 4 =
    // 4096 bytes; a longer value leaves bytes_after above 0 and is refused rather than used cut
    // short. If the owner's window has vanished meanwhile, the reply is null.
    const auto property = owned(xcb_get_property_reply(c,
        xcb_get_property(
            c, false, owner->owner, addressAtom->atom, XCB_ATOM_STRING, 0, addressLengthUnits),
        nullptr));
    if (!property || property->type != XCB_ATOM_STRING || property->format != 8
        || property->bytes_after != 0)
        return std::nullopt;
    const std::string_view value(static_cast<const char *>(xcb_get_property_value(property.get())),
        static_cast<std::size_t>(xcb_get_property_value_length(property.get())));
    // dbus-launch stores the address with or without its terminating zero.
    const std::string address(value.substr(0, value.find('\0')));
    if (!isAddress(address))
        return std::nullopt;
    return address;
}

void adoptAnnouncedBus()
{
    // An address that is set but empty is libdbus's to reject; it does not autolaunch then.
    const char *display = std::getenv("DISPLAY");
    // The cheap local checks come first, so the X server is contacted only when no address is set,
    // a display is named and the user has no bus socket.
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") || !display || !*display || hasUserBusSocket())
        return;
    const std::optional<std::string> machine = machineId();
    const std::optional<std::string> user = userName();
    if (!machine || !user)
        return;
    if (const auto address = announcedAddress(display, announcementSelection(*user, *machine)))
        setenv("DBUS_SESSION_BUS_ADDRESS", address->c_str(), 0);
}

} // namespace SessionBus
