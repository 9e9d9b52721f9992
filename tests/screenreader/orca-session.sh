#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program read by the real screen reader: Orca, as a Debian student would run it, on
# an X server of the test's own with a window manager, its own session bus and accessibility
# bus, and a speech server whose only voice writes each utterance to a file. The program is
# driven by keys alone (XTEST through xdotool): start, Tab through every stop, type a
# coefficient and apply it, step it with the arrow and page keys (also quickly, as a held key
# does), open explanations by Space and Enter and close them by Escape, zoom, the graph's own
# menu and its trace, the help window with its list and text, on a file with topics and on an
# empty one, the about window, and "Exit Application".
#
# Each step waits until Orca has said what the step expects and then has been quiet for a
# moment; everything Orca said is kept, step by step, in the transcript
# (orca-transcript.txt in the working folder, also printed). The test passes when every
# expected phrase was heard at its step and nothing a step rules out was, the speech reached
# the speech server, and the program ended by itself with status 0. PX_SCREENREADER_KEEP=1
# keeps the scratch folder with Orca's whole debug log (orca.debug) also after a pass.
#
#   orca-session.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2 # the program's major.minor, which the title panel and the about window name
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../realdisplay/wait.sh"

python=/usr/bin/python3 # Orca's own Python, with its modules; not a virtual environment's
for tool in Xvfb openbox xdotool xprop dbus-daemon speech-dispatcher orca "$python"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing" >&2; exit 1; }
done
bus_launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$bus_launcher" ] || { echo "FAIL: $bus_launcher is missing (at-spi2-core)" >&2; exit 1; }

# The scratch folder stays after a failure, for its logs.
scratch=$(mktemp -d "$PWD/orca.XXXXXX")
transcript=$PWD/orca-transcript.txt
: >"$transcript"
debug_log=$scratch/orca.debug

# Every process the test starts inherits this mark, also those started for it by the buses
# (the accessibility bus, its registry daemon, speech modules), so that the end of the test
# finds each of them by it and ends it by its process id.
export PX_SCREENREADER_SESSION=$scratch
our_processes() {
    grep -lzxF "PX_SCREENREADER_SESSION=$scratch" /proc/[0-9]*/environ 2>/dev/null \
        | sed 's|^/proc/||; s|/environ$||'
}
program_pid=
cleanup() {
    local pids
    pids=$(our_processes)
    [ -n "$pids" ] && kill $pids 2>/dev/null
    for _ in $(seq 30); do
        [ -z "$(our_processes)" ] && break
        sleep 0.1
    done
    pids=$(our_processes)
    [ -n "$pids" ] && kill -KILL $pids 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "--- transcript so far" >&2
    cat "$transcript" >&2
    for log in "$scratch"/*.log; do
        [ -s "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
    done
    echo "the whole Orca debug log: $debug_log" >&2
    exit 1
}

# No desktop settings, session or screen reader settings of the caller reach the session.
mkdir -m 700 "$scratch/home" "$scratch/runtime" "$scratch/orca" "$scratch/speechd"
mkdir "$scratch/work" "$scratch/speechd/modules"
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime LC_ALL=C.UTF-8 LANGUAGE=
export XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local/share
export XDG_CACHE_HOME=$scratch/home/.cache
unset WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS \
    SESSION_MANAGER QT_STYLE_OVERRIDE QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
    SPEECHD_ADDRESS NO_AT_BRIDGE

# Several tests run X servers at once: Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
wait_until 10 test -s "$scratch/display" || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$scratch/display")

# A window manager activates the program's windows as a desktop does, which is where Orca
# looks for what to read.
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wait_until 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' \
    || fail "openbox did not take over the display"

# The session bus, where the program and Orca find the accessibility bus (org.a11y.Bus) and
# where Orca says that a screen reader runs, which switches the program's accessibility on.
dbus-daemon --session --fork --print-address=3 3>"$scratch/bus" >"$scratch/dbus.log" 2>&1 \
    || fail "no session bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$scratch/bus")
export DBUS_SESSION_BUS_ADDRESS
"$bus_launcher" --launch-immediately >"$scratch/at-spi.log" 2>&1 &
wait_until 10 sh -c 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | grep -q unix' || fail "no accessibility bus"

# The speech server, with one output module: the generic module, whose synthesis command
# appends the text to the utterance file. The null sound device keeps it off any sound card.
cat >"$scratch/speechd/speechd.conf" <<EOF
LogLevel 3
LogDir "$scratch/speechd"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "textfile" "sd_generic" "textfile.conf"
DefaultModule "textfile"
EOF
cat >"$scratch/speechd/modules/textfile.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' '\$DATA' >>'$scratch/utterances'"
AddVoice "en" "MALE1" "textfile"
DefaultVoice "textfile"
GenericLanguage "en" "en" "utf-8"
EOF
export SPEECHD_ADDRESS=unix_socket:$scratch/speechd/socket
speech-dispatcher --run-single --timeout 0 --config-dir "$scratch/speechd" \
    --communication-method unix_socket --socket-path "$scratch/speechd/socket" \
    >"$scratch/speechd.log" 2>&1 &
wait_until 10 test -S "$scratch/speechd/socket" || fail "speech-dispatcher did not start"

# Orca, from a copy of its launcher that differs in two things: it goes by a process name of
# its own run's, since Orca gives up when it finds another process of its name (another test's,
# or the user's, which must not be disturbed either), and its debug log is line-buffered, so
# that each utterance can be read as soon as it is said.
orca_name=pxorca$$ # at most the 15 characters of a process name
sed -e "s/setProcessName('orca')/setProcessName('$orca_name')/" \
    -e "s/-x orca'/-x $orca_name'/" \
    -e "s/open(args.debug_file, 'w')/open(args.debug_file, 'w', buffering=1)/" \
    "$(command -v orca)" >"$scratch/$orca_name"
for change in "setProcessName('$orca_name')" "-x $orca_name'" buffering=1; do
    grep -qF -- "$change" "$scratch/$orca_name" || fail "Orca's launcher has changed ($change)"
done
"$python" "$scratch/$orca_name" --user-prefs="$scratch/orca" --debug-file="$debug_log" \
    >"$scratch/orca.log" 2>&1 &

# How many utterances have begun (a quick count of their first lines), and their texts after
# the first $1 of them.
heard_count() {
    local count
    count=$(grep -c "SPEECH OUTPUT: '" "$debug_log" 2>/dev/null)
    echo "${count:-0}"
}
heard_since() { "$python" "$here/heard.py" "$debug_log" | tail -n "+$(($1 + 1))"; }

# Whether the utterances after the first $1 contain the phrase $2: a part of one utterance, or
# with a leading "=", one whole utterance.
said_since() {
    local since=$1 phrase=$2
    if [ "${phrase:0:1}" = "=" ]; then
        heard_since "$since" | grep -qxF -- "${phrase:1}"
    else
        heard_since "$since" | grep -qF -- "$phrase"
    fi
}

# How many of the utterances after the first $1 contain the phrase $2.
count_since() {
    local count
    count=$(heard_since "$1" | grep -cF -- "$2")
    echo "${count:-0}"
}

# Orca is ready when it says so: by then it listens to every event it reads.
wait_until 30 said_since 0 "Screen reader on." || fail "Orca did not start"
grep -qF "Screen reader on." "$scratch/utterances" 2>/dev/null \
    || fail "Orca's speech did not reach the speech server"

steps_run=0

# step NAME KEYS [PHRASE...]
# Presses the keys (xdotool names, blank-separated, one after another, $key_delay ms apart:
# 100 unless set for the step), waits up to $phrase_limit seconds (15 unless set) for each
# phrase, then until Orca has been quiet for 0.8 s (1.5 s in a step that has said nothing
# yet), and writes what Orca said in the step into the transcript under its name. A PHRASE is
# part of an utterance, "=TEXT" a whole utterance, "!TEXT" a part that no utterance of the step
# may hold, "N*TEXT" a part that exactly N utterances hold. A phrase not heard as it says fails
# the test.
step() {
    local name=$1 keys=$2 phrase count quiet since now
    shift 2
    since=$(heard_count)
    steps_run=$((steps_run + 1))
    [ -n "$keys" ] && xdotool key --delay "${key_delay:-100}" $keys
    for phrase in "$@"; do
        case $phrase in
        '!'*) ;;
        [0-9]'*'*) wait_until "${phrase_limit:-15}" said_since "$since" "${phrase#*\*}" || true ;;
        *) wait_until "${phrase_limit:-15}" said_since "$since" "$phrase" || true ;;
        esac
    done
    count=$(heard_count)
    quiet=0
    for _ in $(seq 100); do
        sleep 0.1
        now=$(heard_count)
        if [ "$now" != "$count" ]; then
            count=$now quiet=0
            continue
        fi
        quiet=$((quiet + 1))
        [ "$count" = "$since" ] && [ "$quiet" -ge 15 ] && break
        [ "$count" != "$since" ] && [ "$quiet" -ge 8 ] && break
    done
    {
        echo "## $name ($keys)"
        heard_since "$since" | sed 's/.*/    "&"/'
    } >>"$transcript"
    for phrase in "$@"; do
        case $phrase in
        '!'*)
            [ "$(count_since "$since" "${phrase:1}")" = 0 ] \
                || fail "step $name: Orca said \"${phrase:1}\""
            ;;
        [0-9]'*'*)
            [ "$(count_since "$since" "${phrase#*\*}")" = "${phrase%%\**}" ] \
                || fail "step $name: Orca did not say \"${phrase#*\*}\" ${phrase%%\**} time(s)"
            ;;
        *) said_since "$since" "$phrase" || fail "step $name: Orca did not say \"$phrase\"" ;;
        esac
    done
    return 0
}

# The help file of the session: two subjects, which the list shows sorted.
printf '%-42s%s\r\n' "Roots" "Where the graph meets the x axis." "Axis" "The line of symmetry." \
    >"$scratch/work/pxhelp"

# The start: the window is read; the focus is in box a. In the sanitizer build any memory error
# still ends the program and fails the test, but its leaks are counted by realdisplay_session,
# not here: Qt 6.4's accessibility bridge keeps a copy of each key press until the screen reader
# has seen it and loses the copy when the key has closed its window (the help and about
# windows' "Close").
(cd "$scratch/work" && ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 exec "$program") \
    >"$scratch/program.log" 2>&1 &
program_pid=$!
# The start: the window is read, and the focus in box a with its whole value.
phrase_limit=30 step start "" "=Parabolix Studio frame." "=coefficient a text." "= 1."

# Once round the Tab order from box a: the title, the highlighted labels in reading order (the
# forms in words), the graph, the boxes c and b, the zoom buttons, the increment, and back to
# box a. Each box says whose coefficient it holds and its whole value.
step tab-picTitle Tab "=Parabolix Studio image." "=Version $version."
step tab-Label4 Tab "=Equation label."
step tab-lblQuads Tab "=Forms of Quadratic Equations label."
step tab-lblQ1 Tab "=y equals a x squared plus b x plus c label."
step tab-lblQ2 Tab "=y equals a x squared plus b x label."
step tab-lblQ3 Tab "=y equals a x squared plus c label."
step tab-lblQ4 Tab "=y equals a x squared label."
step tab-lblQ5 Tab "=y equals b x plus c label."
step tab-Label2 Tab "=Roots label."
step tab-lblFctrs Tab "=Factors label."
step tab-picPlot Tab "=Graph image." \
    "=Graph of y equals x squared plus x plus 1, opens upward, vertex at open bracket minus 0.50, 0.75 close bracket, does not cross the x axis, visible range minus 10 to 10. Click or press Space for an explanation."
step tab-txtC Tab "=coefficient c text." "=+ 1 selected."
step tab-txtB Tab "=coefficient b text." "=+ 1 selected."
step tab-btnZoomIn Tab "=Zoom in push button."
step tab-btnZoomOut Tab "=Zoom out push button."
step tab-optMdm Tab "=Increment panel." "=1." "=selected radio button"
step tab-txtA Tab "=coefficient a text." "= 1 selected."

# a = 2: the typed digit replaces the selected text; Enter applies it, and the new equation,
# roots and factors are told once, in words, while the focus stays in the box.
step type-2 2 "=Selection deleted."
step enter-a Return "1*notification" "!coefficient a" \
    "=notification y equals 2 x squared plus x plus 1. x1 equals minus 0.25 plus 0.66 i. x2 equals minus 0.25 minus 0.66 i. factors 2 open bracket x plus 0.25 minus 0.66 i close bracket open bracket x plus 0.25 plus 0.66 i close bracket."
# Down and Up in the box are its bar's arrows, at the increment 1. The bar is the master: it
# still stands at 1, so Down gives a = 0 (a straight line, one root) and Up a = 1 again.
step down-a Down "1*notification" "!coefficient a" "=notification y equals x plus 1. x1 equals minus 1.00."
step up-a Up "1*notification" \
    "=notification y equals x squared plus x plus 1. x1 equals minus 0.50 plus 0.87 i. x2 equals minus 0.50 minus 0.87 i. factors open bracket x plus 0.50 minus 0.87 i close bracket open bracket x plus 0.50 plus 0.87 i close bracket."
# Four quick steps, as a held key makes them, are told once, at a = 5.
key_delay=30 step held-up-a "Up Up Up Up" "1*notification" \
    "notification y equals 5 x squared plus x plus 1. x1 equals minus 0.10 plus 0.44 i."
# Page Down and Page Up are clicks in the bar's trough: half a unit, whatever the increment.
step page-down-a Next "1*notification" \
    "notification y equals 4.5 x squared plus x plus 1. x1 equals minus 0.11 plus 0.46 i."
step page-up-a Prior "1*notification" "notification y equals 5 x squared plus x plus 1."

# An explanation by Space on a highlighted label and by Enter on the graph is read whole while
# the focus stays on the item; Escape closes it and says where the focus is.
step to-Label4 "Tab Tab" "=Equation label."
step explain-Label4 space "1*notification" "!Equation label." \
    "notification This is the standard form of a quadratic equation open bracket a x squared plus b x plus c close bracket." \
    "Zoom 'In' or 'Out' using the 'Zoom' Control."
step escape-Label4 Escape "=notification Explanation closed. Focus on Equation."
step to-picPlot "Tab Tab Tab Tab Tab Tab Tab Tab Tab" "=Graph image."
step explain-picPlot Return "1*notification" "notification This is the graph of the equation below." \
    "If the graph is a parabola that never meets the x axis, the roots are complex."
step escape-picPlot Escape "=notification Explanation closed. Focus on Graph."

# Ctrl++ zooms in: the new range and the results are told, the focus stays on the graph, and
# the graph's summary says the range when it is read again.
step zoom-in ctrl+plus "1*notification" "!Graph image." \
    "=notification visible range minus 5 to 5. y equals 5 x squared plus x plus 1. x1 equals minus 0.10 plus 0.44 i. x2 equals minus 0.10 minus 0.44 i. factors 5 open bracket x plus 0.10 minus 0.44 i close bracket open bracket x plus 0.10 plus 0.44 i close bracket."
step graph-after-zoom "shift+Tab Tab" "=Graph image." "visible range minus 5 to 5."

# The graph's own menu by keys: Shift+F10 and the Menu key open it on its first entry, which is
# read; an entry switched on is read with its check mark; choosing one closes the menu, the
# focus back on the graph, whose summary now tells the marks. Right moves the trace along the
# curve, Escape hides it.
step graph-menu shift+F10 "=Vertex and axis of symmetry."
step graph-menu-down Down "=Roots."
step graph-menu-roots Return "=Graph image." "Marked, no real roots."
step graph-menu-again Menu "=Vertex and axis of symmetry."
step graph-menu-checked Down "=Roots checked."
step graph-menu-close Escape "=Graph image."
step trace-right Right "=notification Trace, open bracket 0.10, 1.15 close bracket."
step trace-hide Escape "!Trace"

# The help window from the menu bar (F10, "Help", "Search"): the named list, its first and
# second subject read with their texts, the named text box; closed by "Close" on its bar, the
# focus back in box a. Each key of a menu that is read is a step of its own, so that the menu
# is open before the next key.
step help-menu "F10 Right Return" "=Search."
step help-open Return "=Help frame." "=Help subjects." "=List with 2 items."
step help-down-1 Down "=Axis. The line of symmetry."
step help-down-2 Down "=Roots. Where the graph meets the x axis."
step help-text Tab "=Topic text." "=Where the graph meets the x axis."
step help-close-menu "F10 Right" "=Close."
step help-close Return "=Parabolix Studio frame." "=coefficient a text." "= 5."
# Opened again on an empty help file, it says that there is nothing to list.
: >"$scratch/work/pxhelp"
step help-empty-menu "F10 Right Return" "=Search."
step help-empty Return "=Help frame." "=Help subjects." "=list." "=There are no topics."
step help-empty-close-menu "F10 Right" "=Close."
step help-empty-close Return "=Parabolix Studio frame." "=coefficient a text." "= 5."

# The about window ("About Parabolix Studio" below the separator) is read whole as it opens;
# closed by "Close".
step about-menu "F10 Right Return Down" "=About Parabolix Studio."
step about Return "=About Parabolix Studio dialog Parabolix Studio Version $version."
step about-close-menu F10 "=Close."
step about-close Return "=Parabolix Studio frame." "=coefficient a text." "= 5."

# a = 10, typed over the whole text, and the box read whole on coming back to it.
step type-10 "ctrl+a 1 0 Return" "= 10" \
    "notification y equals 10 x squared plus x plus 1. x1 equals minus 0.05 plus 0.31 i."
step tab-back-txtA "shift+Tab Tab" "=coefficient a text." "= 10 selected."

# "Exit Application" lies below the separator of "File".
step exit-menu "F10 Return Down" "=Exit Application."
step exit Return
wait_until 30 sh -c "! kill -0 $program_pid 2>/dev/null" \
    || fail "the program did not end after Exit Application"
wait "$program_pid"
status=$?
grep -Eq 'Sanitizer|runtime error' "$scratch/program.log" && fail "a sanitizer report (status $status)"
[ "$status" -eq 0 ] || fail "the program ended with status $status"

cat "$transcript"
echo "--- $steps_run steps"
cleanup
trap - EXIT
if [ "${PX_SCREENREADER_KEEP:-0}" = 1 ]; then
    echo "Orca's debug log: $debug_log"
else
    rm -rf "$scratch"
fi
echo "orca-session: every expected phrase heard, the program ended with status 0"
