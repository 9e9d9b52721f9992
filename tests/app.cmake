# The program as the desktop and the shell see it.

# Started without any display, the program says so in one line and exits with status 2
# instead of letting the toolkit abort; the command it suggests is the one it was started by.
px_add_test(app_without_display LABELS app
    COMMAND sh -c [[
        out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$0" 2>&1)
        status=$?
        echo "$out"
        [ "$status" -eq 2 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] \
            && printf '%s\n' "$out" | grep -q 'no display' \
            && printf '%s\n' "$out" | grep -qF "as: xvfb-run -a $0"
    ]] $<TARGET_FILE:parabolix-studio>)

# The command line, run as the built program on a machine without a display.
px_add_qtest(tst_commandline SOURCES tst_commandline.cpp LIBS pxcore LABELS app)
target_compile_definitions(tst_commandline PRIVATE
    PX_STUDIO_BINARY="$<TARGET_FILE:parabolix-studio>")
add_dependencies(tst_commandline parabolix-studio)

# The desktop entry, the AppStream metainfo the build writes and the names the desktop files
# share.
foreach(check entry metainfo names)
    set(needs)
    if(check STREQUAL "entry")
        set(needs desktop-file-utils:desktop-file-validate)
    elseif(check STREQUAL "metainfo")
        set(needs appstream:appstreamcli)
    endif()
    px_add_test(desktop_files_${check} LABELS app NEEDS ${needs}
        COMMAND ${CMAKE_COMMAND}
            -DCHECK=${check} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DAPP_ID=${PX_APP_ID}
            -DMETAINFO=${PX_METAINFO}
            -DBINARY=$<TARGET_FILE_NAME:parabolix-studio>
            -DVERSION=${PX_VERSION}
            -DPACKAGE_VERSION=${PROJECT_VERSION}
            -P ${PROJECT_SOURCE_DIR}/cmake/check-desktop-files.cmake)
endforeach()

# The window icon from the program's resources.
px_add_qtest(tst_appicon SOURCES tst_appicon.cpp LIBS pxappicon Qt6::Gui LABELS app)
target_compile_definitions(tst_appicon PRIVATE
    PX_ICON_DIR="${PROJECT_SOURCE_DIR}/app/icons/hicolor" PX_APP_ID="${PX_APP_ID}")
target_include_directories(tst_appicon PRIVATE ${PROJECT_SOURCE_DIR})
