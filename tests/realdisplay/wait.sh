# SPDX-License-Identifier: MIT
# Waiting for a program started in the background, sourced by the tests that start servers.
#
#   wait_until SECONDS COMMAND [ARGUMENT...]
#
# Runs the command every tenth of a second until it succeeds, for at most SECONDS seconds;
# the status is the command's last one.
wait_until() {
    local tenths=$(($1 * 10)) _
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}
