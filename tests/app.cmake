# Started without any display, the program says so in one line and exits with status 2
# instead of letting the toolkit abort.
add_test(NAME app_without_display
    COMMAND sh -c [[
        out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$0" 2>&1)
        status=$?
        echo "$out"
        [ "$status" -eq 2 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] \
            && printf '%s\n' "$out" | grep -q 'no display.*xvfb-run'
    ]] $<TARGET_FILE:parabolix-studio>)
