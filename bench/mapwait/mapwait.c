// SPDX-License-Identifier: MIT
/* px-mapwait: starts a program on the X server of DISPLAY and reports how long it takes from
 * the exec to the first map of one of its top-level windows, and how much memory it held.
 *
 *   px-mapwait [--timeout SECONDS] [--settle MILLISECONDS] -- PROGRAM [ARGUMENT...]
 *
 * Prints one line:  map_us=N hwm_kib=N rss_kib=N maxrss_kib=N window=0xN
 *   map_us      microseconds from just before execvp() in the child to the MapNotify
 *   hwm_kib     the program's peak resident memory (VmHWM), read just before it is ended
 *   rss_kib     its resident memory at that moment (VmRSS)
 *   maxrss_kib  ru_maxrss of the ended child, from wait4(); it also counts the forked copy of
 *               this waiter before the exec, so hwm_kib is the figure to compare
 *
 * The waiter watches SubstructureNotify on the root window, so it sees every window mapped as
 * a child of the root: a top-level window on a server without a window manager, which is how
 * the benchmarks run it (a window manager would map its own frame instead). Override-redirect
 * windows (menus, tool tips) are passed over, and so is a window whose _NET_WM_PID names
 * another process; a window without that property counts, since it appeared after the exec on
 * a server the benchmark owns.
 *
 * After the map the program is left running for the settle time (default 0), so that the
 * first paint is in the peak memory, then ended with SIGTERM (SIGKILL if it lingers).
 *
 * Exit status: 0 with the line above; 1 when no window was mapped in time or the program ended
 * first; 2 for a usage error; 3 when the display cannot be opened; 127 when the exec failed.
 */

#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <xcb/xcb.h>

static int64_t nowMicroseconds(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (int64_t)ts.tv_sec * 1000000 + ts.tv_nsec / 1000;
}

static void usage(void)
{
    fputs(
        "usage: px-mapwait [--timeout SECONDS] [--settle MILLISECONDS] -- PROGRAM [ARGUMENT...]\n",
        stderr);
    exit(2);
}

/* One field of /proc/PID/status in KiB, or -1. */
static long statusKib(pid_t pid, const char *field)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *file = fopen(path, "r");
    if (!file)
        return -1;
    char line[256];
    long value = -1;
    const size_t length = strlen(field);
    while (fgets(line, sizeof line, file)) {
        if (strncmp(line, field, length) == 0 && line[length] == ':') {
            value = strtol(line + length + 1, NULL, 10);
            break;
        }
    }
    fclose(file);
    return value;
}

static xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return atom;
}

/* The _NET_WM_PID of a window, 0 when it has none. */
static uint32_t windowPid(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t pidAtom)
{
    if (pidAtom == XCB_ATOM_NONE)
        return 0;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), NULL);
    uint32_t pid = 0;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        pid = *(const uint32_t *)xcb_get_property_value(reply);
    free(reply);
    return pid;
}

/* Ends the child and returns its ru_maxrss in KiB (-1 if it could not be reaped). */
static long endChild(pid_t child)
{
    struct rusage usage;
    int status;
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child)
            return usage.ru_maxrss;
        if (done < 0)
            return -1;
        usleep(10000);
    }
    kill(child, SIGKILL);
    if (wait4(child, &status, 0, &usage) == child)
        return usage.ru_maxrss;
    return -1;
}

int main(int argc, char *argv[])
{
    double timeoutSeconds = 30;
    long settleMs = 0;
    int first = 1;
    while (first < argc && strcmp(argv[first], "--") != 0) {
        if (strcmp(argv[first], "--timeout") == 0 && first + 1 < argc)
            timeoutSeconds = atof(argv[first + 1]);
        else if (strcmp(argv[first], "--settle") == 0 && first + 1 < argc)
            settleMs = atol(argv[first + 1]);
        else
            usage();
        first += 2;
    }
    if (first + 1 >= argc || timeoutSeconds <= 0 || settleMs < 0)
        usage();
    char **program = argv + first + 1;

    xcb_connection_t *connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "px-mapwait: cannot open the display \"%s\"\n",
            getenv("DISPLAY") ? getenv("DISPLAY") : "");
        return 3;
    }
    const int xfd = xcb_get_file_descriptor(connection);
    fcntl(xfd, F_SETFD, FD_CLOEXEC);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = internAtom(connection, "_NET_WM_PID");
    /* The round trip of internAtom has put the event mask in force before the fork. */

    int timePipe[2];
    if (pipe2(timePipe, O_CLOEXEC) != 0) {
        perror("px-mapwait: pipe");
        return 2;
    }
    const pid_t child = fork();
    if (child < 0) {
        perror("px-mapwait: fork");
        return 2;
    }
    if (child == 0) {
        close(timePipe[0]);
        const int64_t start = nowMicroseconds();
        if (write(timePipe[1], &start, sizeof start) != sizeof start)
            _exit(127);
        execvp(program[0], program);
        const int error = errno;
        if (write(timePipe[1], &error, sizeof error) != sizeof error)
            _exit(127);
        _exit(127);
    }
    close(timePipe[1]);

    int64_t start = 0;
    if (read(timePipe[0], &start, sizeof start) != sizeof start) {
        fputs("px-mapwait: the child did not start\n", stderr);
        return 127;
    }
    /* The write end closes at the exec; anything more is the errno of a failed exec. */
    int execError = 0;
    if (read(timePipe[0], &execError, sizeof execError) == sizeof execError) {
        fprintf(stderr, "px-mapwait: cannot run %s: %s\n", program[0], strerror(execError));
        waitpid(child, NULL, 0);
        return 127;
    }
    close(timePipe[0]);

    const int64_t deadline = start + (int64_t)(timeoutSeconds * 1e6);
    int64_t mapped = 0;
    xcb_window_t window = 0;
    while (!mapped) {
        xcb_generic_event_t *event;
        while (!mapped && (event = xcb_poll_for_event(connection))) {
            const int64_t seen = nowMicroseconds();
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const xcb_map_notify_event_t *map = (const xcb_map_notify_event_t *)event;
                if (map->event == root && !map->override_redirect) {
                    const uint32_t owner = windowPid(connection, map->window, pidAtom);
                    if (owner == 0 || owner == (uint32_t)child) {
                        mapped = seen;
                        window = map->window;
                    }
                }
            }
            free(event);
        }
        if (mapped)
            break;
        if (xcb_connection_has_error(connection)) {
            fputs("px-mapwait: the display connection broke\n", stderr);
            endChild(child);
            return 1;
        }
        int status;
        if (waitpid(child, &status, WNOHANG) == child) {
            fprintf(stderr, "px-mapwait: %s ended (status %d) before mapping a window\n",
                program[0], status);
            return 1;
        }
        const int64_t left = deadline - nowMicroseconds();
        if (left <= 0) {
            fprintf(stderr, "px-mapwait: %s mapped no window within %g s\n", program[0],
                timeoutSeconds);
            endChild(child);
            return 1;
        }
        /* Short slices, so that a child that dies is noticed; a map wakes the poll at once. */
        struct pollfd pfd = { xfd, POLLIN, 0 };
        poll(&pfd, 1, left < 20000 ? (int)(left / 1000) + 1 : 20);
    }

    if (settleMs > 0)
        usleep((useconds_t)settleMs * 1000);
    const long hwm = statusKib(child, "VmHWM");
    const long rss = statusKib(child, "VmRSS");
    const long maxrss = endChild(child);
    printf("map_us=%lld hwm_kib=%ld rss_kib=%ld maxrss_kib=%ld window=0x%x\n",
        (long long)(mapped - start), hwm, rss, maxrss, (unsigned)window);
    xcb_disconnect(connection);
    return 0;
}
