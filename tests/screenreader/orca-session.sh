#!/usr/bin/env bash
# The real program read by the real screen reader: Orca, as a Debian student would run it, on
# an X server of the test's own with a window manager, its own session bus and accessibility
# bus, and a speech server whose only voice writes each utterance to a file. The program is
# driven by keys alone (XTEST through xdotool): start, Tab through every stop, type a
# coefficient, step it, open explanations by Space and Enter and close them by Escape, zoom,
# the help window with its list and text, the about window, and "Exit Application".
#
# Each step waits until Orca has said what the step expects and then has been quiet for a
# moment; everything Orca said is kept, step by step, in the transcript
# (orca-transcript.txt in the working folder, also printed). The test passes when every
# expected phrase was heard at its step, the speech reached the speech server, and the program
# ended by itself with status 0.
#
# Two lists of phrases: what the program is heard to say today (required), and what a student
# needs to hear and does not yet (TARGET, see below), which is reported and, with
# PX_SCREENREADER_TARGET=1, required as well. PX_SCREENREADER_KEEP=1 keeps the scratch folder
# with Orca's whole debug log (orca.debug) also after a pass.
#
#   orca-session.sh PROGRAM
set -uo pipefail
program=$1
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

# Orca is ready when it says so: by then it listens to every event it reads.
wait_until 30 said_since 0 "Screen reader on." || fail "Orca did not start"
grep -qF "Screen reader on." "$scratch/utterances" 2>/dev/null \
    || fail "Orca's speech did not reach the speech server"

# The phrases a student needs and does not hear yet, as STEP|PHRASE: reported after the run
# and, with PX_SCREENREADER_TARGET=1, required like the others. A phrase that is heard moves to
# its step below; the list ends empty.
target=(
    "start|coefficient a"
    "tab-lblQ1|y equals a x squared plus b x plus c"
    "tab-txtC|coefficient c"
    "tab-txtB|coefficient b"
    "tab-txtA|coefficient a"
    "enter-a|x1 equals minus 0.25 plus 0.66 i"
    "up-a|x1 equals"
    "down-a|x1 equals minus 0.50 plus 0.87 i"
    "explain-Label4|This is the standard form of a quadratic equation"
    "explain-Label4|Zoom 'In' or 'Out' using the 'Zoom' Control."
    "escape-Label4|Equation"
    "explain-picPlot|This is the graph of the equation below."
    "explain-picPlot|the roots are complex."
    "escape-picPlot|Graph"
    "zoom-in|x1 equals"
    "help-open|subjects"
    "help-close|coefficient a"
    "help-down-1|Axis"
    "help-down-1|The line of symmetry."
    "help-down-2|Where the graph meets the x axis."
    "help-empty|no topics"
    "about|Parabolix Studio Version 2.1"
    "tab-back-txtA|coefficient a"
    "tab-back-txtA|=10"
)
strict_target=${PX_SCREENREADER_TARGET:-0}
missing_target=()
steps_run=()

# The target phrases of step $1, one a line.
target_of() {
    local entry
    for entry in "${target[@]}"; do
        [ "${entry%%|*}" = "$1" ] && printf '%s\n' "${entry#*|}"
    done
}

# step NAME KEYS [PHRASE...]
# Presses the keys (xdotool names, blank-separated, one after another), waits up to
# $phrase_limit seconds (15 unless set for the step) for each phrase, then until Orca has been
# quiet for 0.8 s (1.5 s in a step that has said nothing yet), and writes what Orca said in
# the step into the transcript under its name. A phrase not heard fails the test.
step() {
    local name=$1 keys=$2 phrase count quiet since now
    shift 2
    since=$(heard_count)
    steps_run+=("$name")
    local -a needed=("$@") wanted=()
    mapfile -t wanted < <(target_of "$name")
    [ "$strict_target" = 1 ] && needed+=("${wanted[@]}")
    for key in $keys; do
        xdotool key "$key"
        sleep 0.1
    done
    for phrase in "${needed[@]}"; do
        wait_until "${phrase_limit:-15}" said_since "$since" "$phrase" || true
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
    for phrase in "${needed[@]}"; do
        said_since "$since" "$phrase" || fail "step $name: Orca did not say \"$phrase\""
    done
    for phrase in "${wanted[@]}"; do
        said_since "$since" "$phrase" || missing_target+=("$name: $phrase")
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
phrase_limit=30 step start "" "=Parabolix Studio frame."

# Once round the Tab order from box a: the title, the highlighted labels in reading order, the
# graph, the boxes c and b, the zoom buttons, the increment, and back to box a.
step tab-picTitle Tab "Parabolix Studio image." "Version 2.1."
step tab-Label4 Tab "=Equation label."
step tab-lblQuads Tab "=Forms of Quadratic Equations label."
step tab-lblQ1 Tab "= y = a.x² + b.x + c label."
step tab-lblQ2 Tab "= y = a.x² + b.x label."
step tab-lblQ3 Tab "= y = a.x² + c label."
step tab-lblQ4 Tab "= y = a.x² label."
step tab-lblQ5 Tab "= y = b.x + c label."
step tab-Label2 Tab "=Roots label."
step tab-lblFctrs Tab "=Factors label."
step tab-picPlot Tab "=Graph image." \
    "Graph of y = x² + x + 1: opens upward, vertex at (-0.50, 0.75), does not cross the x axis"
step tab-txtC Tab "=+ 1" "=selected"
step tab-txtB Tab "=+ 1" "=selected"
step tab-btnZoomIn Tab "=Zoom in push button."
step tab-btnZoomOut Tab "=Zoom out push button."
step tab-optMdm Tab "=Increment panel." "=1." "=selected radio button"
step tab-txtA Tab "= 1" "=selected"

# a = 2: the typed digit replaces the selected text; Enter applies it (roots -0.25 ± 0.66i).
step type-2 2 "=Selection deleted."
step enter-a Return "= 2"
# Up and Down in the box, which are to step a by the increment as its bar's arrows do; today
# they change nothing and nothing is said.
step up-a Up
step down-a Down

# An explanation by Space on a highlighted label and by Enter on the graph, each closed by
# Escape, which gives the focus back to the item.
step to-Label4 "Tab Tab" "=Equation label."
step explain-Label4 space "=space"
step escape-Label4 Escape "=escape"
step to-picPlot "Tab Tab Tab Tab Tab Tab Tab Tab Tab" "=Graph image."
step explain-picPlot Return "=return"
step escape-picPlot Escape "=escape"

# Ctrl++ zooms in: the graph then shows -5 to 5, as its summary says when it is read again.
step zoom-in ctrl+plus
step graph-after-zoom "shift+Tab Tab" "=Graph image." "visible range -5 to 5"

# The help window from the menu bar (F10, "Help", "Search"): the list, its first and second
# subject, the text of the chosen one; closed by "Close" on its bar. Each key of a menu that is
# read is a step of its own, so that the menu is open before the next key.
step help-menu "F10 Right Return" "=Search."
step help-open Return "=Help frame." "=List with 2 items."
step help-down-1 Down
step help-down-2 Down "Roots"
step help-text Tab "=text." "=Where the graph meets the x axis."
step help-close-menu "F10 Right" "=Close."
step help-close Return "=Parabolix Studio frame."
# Opened again on an empty help file, it has nothing to list.
: >"$scratch/work/pxhelp"
step help-empty-menu "F10 Right Return" "=Search."
step help-empty Return "=Help frame." "=list."
step help-empty-close-menu "F10 Right" "=Close."
step help-empty-close Return "=Parabolix Studio frame."

# The about window ("About Parabolix Studio" below the separator), closed by "Close".
step about-menu "F10 Right Return Down" "=About Parabolix Studio."
step about Return "=About Parabolix Studio frame."
step about-close-menu F10 "=Close."
step about-close Return "=Parabolix Studio frame."

# a = 10, typed over the whole text, and the box read again on coming back to it.
step type-10 "ctrl+a 1 0 Return" "= 10"
step tab-back-txtA "shift+Tab Tab" "= 10"

# "Exit Application" lies below the separator of "File".
step exit-menu "F10 Return Down" "=Exit Application."
step exit Return
wait_until 30 sh -c "! kill -0 $program_pid 2>/dev/null" \
    || fail "the program did not end after Exit Application"
wait "$program_pid"
status=$?
grep -Eq 'Sanitizer|runtime error' "$scratch/program.log" && fail "a sanitizer report (status $status)"
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# A target phrase belongs to a step of the run.
for entry in "${target[@]}"; do
    printf '%s\n' "${steps_run[@]}" | grep -qxF "${entry%%|*}" \
        || fail "a target phrase names no step: $entry"
done

cat "$transcript"
echo "--- target phrases not heard yet: ${#missing_target[@]} of ${#target[@]}"
for entry in "${missing_target[@]}"; do
    echo "    $entry"
done
cleanup
trap - EXIT
if [ "${PX_SCREENREADER_KEEP:-0}" = 1 ]; then
    echo "Orca's debug log: $debug_log"
else
    rm -rf "$scratch"
fi
echo "orca-session: every expected phrase heard, the program ended with status 0"
