#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A whole session of the real program on an X server of its own, driven from outside with real
# input (XTEST keys through xdotool), as a student with a keyboard would: open and close the help
# and about windows CYCLES times, print on the default printer, end by "Exit Application".
# Passes when every window appeared and went away, one whole page reached the print queue, and
# the program ended by itself with status 0 and no sanitizer report. In the sanitizer build the
# program runs with the options CTest hands every test, leak detection included, so a leak of
# ours at exit fails it.
#
#   session.sh PROGRAM CYCLES
set -uo pipefail
program=$1
cycles=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wait.sh"
. "$here/printqueue.sh"

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        import -window root "$scratch/screen.png" 2>/dev/null \
            && echo "the screen at that moment: $scratch/screen.png" >&2
    fi
    [ -s "$scratch/program.log" ] && { echo "--- program output" >&2; cat "$scratch/program.log" >&2; }
    exit 1
}

for tool in Xvfb xdotool pdfinfo pdftotext; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing" >&2; exit 1; }
done

# The scratch folder stays after a failure, for its screen shot and logs.
scratch=$(mktemp -d "$PWD/session.XXXXXX")
xvfb_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    printqueue_stop
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    program_pid= xvfb_pid=
}
trap cleanup EXIT

# No desktop settings, print options or session of the caller reach the program.
mkdir -m 700 "$scratch/home" "$scratch/runtime" "$scratch/work"
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER QT_STYLE_OVERRIDE

# Several tests run X servers at once: Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_until 10 test -s "$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=:$(head -n1 "$scratch/display")

printqueue_start "$scratch/cups" || fail "no print queue"

# The help file of the session: a few subjects.
printf '%-42s%s\r\n' "Roots" "Where the graph meets the x axis." "Axis" "The line of symmetry." \
    >"$scratch/work/pxhelp"

(cd "$scratch/work" && exec "$program") >"$scratch/program.log" 2>&1 &
program_pid=$!

# Prints the id of the one visible window titled exactly $1, waiting up to $2 seconds.
window_of() {
    local title=$1 limit=${2:-30} id _
    for _ in $(seq $((limit * 10))); do
        id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$program_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Waits up to 30 seconds until no window titled $1 is visible.
gone() {
    local _
    for _ in $(seq 300); do
        [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    return 1
}

# Keys one after another, each given time to take effect (a menu opening, the bar entered).
keys() {
    local key
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.05
    done
}

px=$(window_of "Parabolix Studio" 60) || fail "the explorer window did not appear"
# With no window manager, the keyboard goes where the pointer is unless a window is given the
# focus: the explorer gets it as a click on it would give it on a desktop.
xdotool mousemove --sync 300 200

for cycle in $(seq "$cycles"); do
    xdotool windowfocus --sync "$px"
    # Alt alone enters the bar at "File"; Right moves to "Help", Enter opens it at "Search".
    keys alt Right Return Return
    help=$(window_of "Help") || fail "cycle $cycle: the help window did not open"
    # The help window's bar: a menu, then "Close" placed on the bar.
    xdotool windowfocus --sync "$help"
    keys alt Right Return
    gone "Help" || fail "cycle $cycle: the help window did not close"

    xdotool windowfocus --sync "$px"
    # "About Parabolix Studio" lies below the separator.
    keys alt Right Return Down Return
    about=$(window_of "About Parabolix Studio") || fail "cycle $cycle: the about window did not open"
    xdotool windowfocus --sync "$about"
    keys alt Return
    gone "About Parabolix Studio" || fail "cycle $cycle: the about window did not close"
done

# "Print" is the first entry of "File".
xdotool windowfocus --sync "$px"
keys alt Return Return
printqueue_expect_page "$scratch/cups/out/page.pdf" 60 || fail "printing"

# "Exit Application" lies below the separator.
xdotool windowfocus --sync "$px"
keys alt Return Down Return
for _ in $(seq 1200); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end after Exit Application"
wait "$program_pid"
status=$?
program_pid=
if grep -Eq 'Sanitizer|runtime error' "$scratch/program.log"; then
    fail "a sanitizer report (status $status)"
fi
[ "$status" -eq 0 ] || fail "the program ended with status $status"
cleanup
rm -rf "$scratch"
echo "session: $cycles cycles of the help and about windows, one page printed, exit status 0"
