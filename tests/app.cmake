# SPDX-License-Identifier: MIT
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

# The application as every start makes it: the style is the user's choice, Fusion without one.
px_add_qtest(tst_startup SOURCES tst_startup.cpp LIBS pxstartup LABELS app)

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

# The installed desktop entry, run from a prefix of the test's own as the menu runs it, finds the
# help topics of the desktop's language: the probe plug-in, loaded into the program, opens the
# help window and writes down what it lists.
add_library(pxtopicsprobe MODULE installed/topicsprobe.cpp installed/topicsprobe.json)
target_link_libraries(pxtopicsprobe PRIVATE Qt6::Widgets)
set_target_properties(pxtopicsprobe PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/probe-plugins/generic)
px_warnings(pxtopicsprobe)

# A prefix of the tests' own, installed to afresh before the tests that need it.
set(px_test_prefix ${CMAKE_CURRENT_BINARY_DIR}/work/installed-prefix)
px_add_test(installed_prefix LABELS app
    COMMAND sh -c [[rm -rf "$1" && "$2" --install "$3" --prefix "$1" >/dev/null]]
        sh ${px_test_prefix} ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR})
set_tests_properties(installed_prefix PROPERTIES FIXTURES_SETUP installed_prefix)

px_add_qtest(tst_installedentry SOURCES installed/tst_installedentry.cpp LIBS pxcore LABELS app)
target_compile_definitions(tst_installedentry PRIVATE
    PX_INSTALL_PREFIX="${px_test_prefix}" PX_APP_ID="${PX_APP_ID}"
    PX_PROBE_PLUGIN_DIR="${CMAKE_CURRENT_BINARY_DIR}/probe-plugins")
add_dependencies(tst_installedentry parabolix-studio pxtopicsprobe)
set_tests_properties(tst_installedentry PROPERTIES FIXTURES_REQUIRED installed_prefix)

# The shipped topics' own test, on the installed copies.
px_add_test(tst_shippedtopics_installed LABELS app COMMAND $<TARGET_FILE:tst_shippedtopics>
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/work/tst_shippedtopics)
set_tests_properties(tst_shippedtopics_installed PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANGUAGE=;PX_TOPICS_ROOT=${px_test_prefix}/${PX_TOPICS_DIR}"
    FIXTURES_REQUIRED installed_prefix TIMEOUT 300)
