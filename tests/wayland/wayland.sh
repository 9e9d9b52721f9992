#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program on Wayland: a headless weston of the test's own (CPU renderer, so that it has
# pictures to show; --debug, which lets weston-screenshooter take them), with a private
# XDG_RUNTIME_DIR and socket.
#
# 1. The real program, started with QT_QPA_PLATFORM=wayland, shows its window: the explorer's
#    interior in weston's screen shot is the same, pixel for pixel within a text cursor, as
#    the program's window on an X server, and the program prints nothing on the way.
# 2. The Qt Test program TEST clicks and types into the window, opens and closes the help and
#    about windows, and prints on the default printer, a print queue of the test's own; the
#    page must arrive as one whole PDF page. This runs in a weston with a seat (keyboard and
#    pointer): its X11 backend, in a window of the test's X server. The headless backend has
#    no seat at all, which no desktop lacks, and there Qt 6.4 itself crashes when a line edit
#    is clicked (its text input asks the missing seat).
#
#   wayland.sh PROGRAM TEST
set -uo pipefail
program=$1
test_program=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../realdisplay/wait.sh"
. "$here/../realdisplay/printqueue.sh"

scratch=$(mktemp -d "$PWD/wayland.XXXXXX")
pids=()
cleanup() {
    printqueue_stop
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    pids=()
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    for log in "$scratch"/*.log; do
        [ -s "$log" ] && { echo "--- $log" >&2; tail -n 40 "$log" >&2; }
    done
    exit 1
}

for tool in weston weston-screenshooter Xvfb xdotool import compare convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done

mkdir -m 700 "$scratch/runtime" "$scratch/home"
mkdir "$scratch/work" "$scratch/shots"
export XDG_RUNTIME_DIR=$scratch/runtime HOME=$scratch/home LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER \
    QT_STYLE_OVERRIDE QT_SCALE_FACTOR

# A black desktop without panel or animations, so that the window is all there is to see.
cat >"$scratch/weston.ini" <<EOF
[core]
idle-time=0
[shell]
background-color=0xff000000
panel-position=none
locking=false
animation=none
startup-animation=none
EOF
socket=px-wayland-$$
weston --config="$scratch/weston.ini" --backend=headless-backend.so --use-pixman --debug \
    --socket="$socket" --width=1024 --height=768 >"$scratch/weston.log" 2>&1 &
pids+=($!)
wait_until 10 test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start"

# The X11 picture to compare with, from an X server of the test's own.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
wait_until 10 test -s "$scratch/display" || fail "Xvfb did not start"
x11=:$(head -n1 "$scratch/display")
(cd "$scratch/work" && DISPLAY=$x11 exec "$program") >"$scratch/x11-program.log" 2>&1 &
x11_program=$!
pids+=($x11_program)
for _ in $(seq 300); do
    id=$(DISPLAY=$x11 xdotool search --onlyvisible --name '^Parabolix Studio$' 2>/dev/null | head -n1)
    [ -n "$id" ] && break
    sleep 0.1
done
[ -n "$id" ] || fail "the window did not appear on X11"
sleep 1
DISPLAY=$x11 import -window "$id" "$scratch/x11.png" || fail "no X11 picture"
kill "$x11_program"
read -r width height < <(identify -format '%w %h\n' "$scratch/x11.png")

# ---- 1. the real program on Wayland, seen in the compositor's screen shot ---------------
(cd "$scratch/work" && WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland exec "$program") \
    >"$scratch/wayland-program.log" 2>&1 &
wayland_program=$!
pids+=($wayland_program)
# Qt draws the window's frame itself: the interior lies inside it, the frame's border alike on
# the left, right and bottom, its title bar above.
same=
for _ in $(seq 60); do
    sleep 0.5
    kill -0 "$wayland_program" 2>/dev/null || fail "the program ended on Wayland"
    rm -f "$scratch/shots/"*.png
    (cd "$scratch/shots" && WAYLAND_DISPLAY=$socket weston-screenshooter >/dev/null 2>&1)
    shot=$(ls "$scratch/shots/"*.png 2>/dev/null | head -n1)
    [ -n "$shot" ] || continue
    read -r w h x y < <(convert "$shot" -trim -format '%w %h %X %Y\n' info: | tr -d '+')
    [ "$w" -ge "$width" ] && [ "$h" -ge "$height" ] || continue
    border=$(((w - width) / 2))
    top=$((h - height - border))
    convert "$shot" -crop "${width}x${height}+$((x + border))+$((y + top))" +repage \
        "$scratch/wayland.png"
    # A blinking text cursor may stand in one picture and not in the other.
    differ=$(compare -metric AE -fuzz 5% "$scratch/x11.png" "$scratch/wayland.png" null: 2>&1)
    if [ "${differ%%.*}" -le 100 ] 2>/dev/null; then
        same=yes
        break
    fi
done
[ -n "$same" ] || { cp "$shot" "$scratch/last-shot.png" 2>/dev/null; \
    fail "the window on Wayland differs from X11 in ${differ:-all} pixels (pictures in $scratch)"; }
[ -s "$scratch/wayland-program.log" ] && fail "the program printed on Wayland"
kill "$wayland_program"

# ---- 2. clicks, keys, the other windows and a print, in the Qt Test program --------------
seat_socket=px-wayland-seat-$$
DISPLAY=$x11 weston --config="$scratch/weston.ini" --backend=x11-backend.so --use-pixman \
    --socket="$seat_socket" --width=1024 --height=768 >"$scratch/weston-seat.log" 2>&1 &
pids+=($!)
wait_until 10 test -S "$XDG_RUNTIME_DIR/$seat_socket" || fail "weston with a seat did not start"
# In the sanitizer build: the Wayland plug-in's own leaks at exit are suppressed as well, by
# whole stacks (tests/wayland/lsan.supp).
if [[ ${LSAN_OPTIONS:-} == *suppressions=* ]]; then
    common=${LSAN_OPTIONS#*suppressions=}
    common=${common%%:*}
    cat "$common" "$here/lsan.supp" >"$scratch/lsan.supp"
    export LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=$common/suppressions=$scratch/lsan.supp}
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0
fi
printqueue_start "$scratch/cups" || fail "no print queue"
page=$scratch/cups/out/page.pdf
(cd "$scratch/work" && WAYLAND_DISPLAY=$seat_socket QT_QPA_PLATFORM=wayland \
    PX_PRINTED_PAGE=$page exec "$test_program") >"$scratch/test.log" 2>&1
status=$?
cat "$scratch/test.log"
[ "$status" -eq 0 ] || fail "the test program failed ($status)"
printqueue_expect_page "$page" 10 || fail "printing on Wayland"

cleanup
rm -rf "$scratch"
echo "wayland: the window as on X11, clicks, keys, windows and a printed page"
