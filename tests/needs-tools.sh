#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a test whose tools are beyond the build's own, when they are installed:
#
#   needs-tools.sh PACKAGE:TOOL[,TOOL...] ... -- COMMAND [ARGUMENT...]
#
# A TOOL is a program looked for on the PATH (and in the sbin folders, where the print
# scheduler lives) or, given as an absolute path, a file such as a Qt plug-in. When one is
# missing the test does not run: the script names the Debian package that brings it and exits
# with 77, which CTest reports as a skipped test (SKIP_RETURN_CODE). With PX_REQUIRE_TOOLS=1 in
# the environment, as scripts/test sets it where every package is installed, a missing tool
# fails the test instead, so that no test there is skipped unseen.
missing=0
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    package=${1%%:*}
    tools=$(printf '%s' "${1#*:}" | tr ',' ' ')
    shift
    for tool in $tools; do
        case $tool in
            /*) [ -e "$tool" ] && continue ;;
            *) (PATH=$PATH:/usr/local/sbin:/usr/sbin:/sbin command -v "$tool") >/dev/null 2>&1 \
                && continue ;;
        esac
        if [ "${PX_REQUIRE_TOOLS:-0}" = 1 ]; then
            echo "FAIL: needs package $package ($tool is missing), which PX_REQUIRE_TOOLS=1 requires"
        else
            echo "skipped: needs package $package ($tool is missing)"
        fi
        missing=1
    done
done
[ "$1" = -- ] || { echo "needs-tools.sh: no -- before the command" >&2; exit 2; }
shift
if [ "$missing" = 1 ]; then
    [ "${PX_REQUIRE_TOOLS:-0}" = 1 ] && exit 1
    exit 77
fi
exec "$@"
