# SPDX-License-Identifier: MIT
# A print system of the test's own, sourced by the tests that print through the real print path:
# a CUPS scheduler with its own configuration, spool and socket, and one queue, the default,
# whose device writes each job to a file. The program finds it through CUPS_SERVER as it would
# find the system's; nothing of the machine's own print system is used or changed.
#
#   printqueue_start DIR    starts it in DIR, exports CUPS_SERVER; the page arrives as DIR/out/page.pdf
#   printqueue_stop         ends the scheduler (also called by the tests' cleanup)
#
# The queue is a raw one: the PDF the program hands to lp reaches the file unchanged. It waits
# with wait_until (wait.sh), which the test sources first.

printqueue_pid=

printqueue_start() {
    local dir=$1
    for tool in /usr/sbin/cupsd lpadmin lp; do
        command -v "$tool" >/dev/null \
            || { echo "printqueue: $tool is missing (packages cups-daemon, cups-client)" >&2; return 1; }
    done
    mkdir -p "$dir"/{etc,spool,cache,state,tmp,log,out,lib/backend}
    chmod 1777 "$dir/tmp"
    # The scheduler runs its backends through its own helper in ServerBin/daemon.
    ln -sfn /usr/lib/cups/daemon "$dir/lib/daemon"
    cat >"$dir/lib/backend/pxpage" <<'EOF'
#!/bin/sh
# Writes the job to the file its device URI names (pxpage:/path); lists no devices.
[ $# -eq 0 ] && exit 0
out=${DEVICE_URI#pxpage:}
if [ $# -ge 6 ]; then cat -- "$6"; else cat; fi >"$out.part" && mv -- "$out.part" "$out"
EOF
    # Private to its owner, the backend runs as the scheduler's own user, not as "lp", so it can
    # write into the test's folder whatever that folder's permissions.
    chmod 700 "$dir/lib/backend/pxpage"
    cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
ServerBin $dir/lib
DataDir /usr/share/cups
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
SystemGroup root
EOF
    cat >"$dir/etc/cupsd.conf" <<EOF
Listen $dir/cups.sock
LogLevel info
Printcap
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    /usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
        >"$dir/log/cupsd.out" 2>&1 &
    printqueue_pid=$!
    export CUPS_SERVER=$dir/cups.sock
    local _
    for _ in $(seq 100); do
        [ -S "$dir/cups.sock" ] && lpstat -r >/dev/null 2>&1 && break
        kill -0 "$printqueue_pid" 2>/dev/null || break
        sleep 0.1
    done
    lpstat -r >/dev/null 2>&1 \
        || { echo "printqueue: the scheduler did not start" >&2; cat "$dir/log/"* >&2; return 1; }
    lpadmin -p page -E -v "pxpage:$dir/out/page.pdf" 2>/dev/null && lpadmin -d page \
        || { echo "printqueue: the queue could not be made" >&2; cat "$dir/log/"* >&2; return 1; }
}

printqueue_stop() {
    if [ -n "$printqueue_pid" ]; then
        kill "$printqueue_pid" 2>/dev/null || true
        wait "$printqueue_pid" 2>/dev/null || true
        printqueue_pid=
    fi
}

# Waits up to $2 seconds for the page $1 and checks that it is one whole PDF page with the
# window's text on it.
printqueue_expect_page() {
    local page=$1 limit=$2
    wait_until "$limit" test -s "$page" || { echo "no page arrived at the print queue" >&2; return 1; }
    [ "$(head -c 5 "$page")" = "%PDF-" ] || { echo "the page is not a PDF" >&2; return 1; }
    pdfinfo "$page" | grep -Eq '^Pages: +1$' || { echo "the PDF is not one page" >&2; return 1; }
    pdftotext "$page" - | grep -q 'Parabolix' \
        || { echo "the page lacks the window's text" >&2; return 1; }
}
