# SPDX-License-Identifier: MIT
# Checks the files that present the program to the desktop, run by CTest as
#   cmake -DCHECK=<what> -DSOURCE_DIR=<repository> -DAPP_ID=<id> -DMETAINFO=<written metainfo>
#         -DBINARY=<program name> -DVERSION=<major.minor> -DPACKAGE_VERSION=<x.y.z>
#         -P check-desktop-files.cmake
# CHECK is one of
#   entry     desktop-file-validate on the desktop entry, which must print no warning either
#   metainfo  appstreamcli validate on the AppStream metainfo the build wrote from its template
#             (warnings fail, hints do not)
#   names     the desktop entry, the metainfo, the icons, the resources and the changelog agree
#             on the id, the program's name and the version, and every icon has its size
# The validators come from desktop-file-utils and appstream; CTest skips the check of one that
# is not installed before this script runs (tests/needs-tools.sh).

cmake_minimum_required(VERSION 3.25)

set(entry ${SOURCE_DIR}/app/desktop/${APP_ID}.desktop)
set(metainfo ${METAINFO})
set(sizes 16 32 48 64 128 256)

function(run_validator tool)
    find_program(validator ${tool} REQUIRED)
    execute_process(COMMAND ${validator} ${ARGN}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    message("${output}")
    if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[^\n]*: (warning|error): ")
        message(FATAL_ERROR "${tool} found faults")
    endif()
endfunction()

# The value of a key of the desktop entry's main group.
function(entry_value key out)
    file(STRINGS ${entry} lines REGEX "^${key}=")
    list(LENGTH lines count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${entry}: ${count} lines with the key ${key}, one expected")
    endif()
    string(REGEX REPLACE "^${key}=" "" value "${lines}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(expect what actual expected)
    if(NOT "${actual}" STREQUAL "${expected}")
        message(SEND_ERROR "${what} is '${actual}', expected '${expected}'")
    endif()
endfunction()

# Width and height of a PNG, from its IHDR chunk (bytes 16 to 23, big-endian).
function(png_size file out)
    file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()

if(CHECK STREQUAL "entry")
    run_validator(desktop-file-validate ${entry})
elseif(CHECK STREQUAL "metainfo")
    run_validator(appstreamcli validate --no-net ${metainfo})
elseif(CHECK STREQUAL "names")
    entry_value(Icon icon)
    expect("Icon of the desktop entry" "${icon}" "${APP_ID}")
    # From the menu the program starts in the folder of the installed help topics.
    entry_value(Exec exec)
    expect("Exec of the desktop entry" "${exec}" "${BINARY} --installed-topics")
    entry_value(TryExec tryExec)
    expect("TryExec of the desktop entry" "${tryExec}" "${BINARY}")
    # Qt names the windows' X11 class after the application name, which is the program's.
    entry_value(StartupWMClass wmClass)
    expect("StartupWMClass of the desktop entry" "${wmClass}" "${BINARY}")

    file(READ ${metainfo} xml)
    string(REGEX MATCH "<id>([^<]*)</id>" _ "${xml}")
    expect("id of the metainfo" "${CMAKE_MATCH_1}" "${APP_ID}")
    string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" _ "${xml}")
    expect("launchable of the metainfo" "${CMAKE_MATCH_1}" "${APP_ID}.desktop")
    string(REGEX MATCH "<binary>([^<]*)</binary>" _ "${xml}")
    expect("binary the metainfo provides" "${CMAKE_MATCH_1}" "${BINARY}")
    string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${xml}")
    expect("newest release of the metainfo" "${CMAKE_MATCH_1}" "${VERSION}")

    file(STRINGS ${SOURCE_DIR}/packaging/changelog top LIMIT_COUNT 1)
    string(REGEX MATCH "^[^ ]+ \\(([^)]*)\\)" _ "${top}")
    expect("newest version of the Debian changelog" "${CMAKE_MATCH_1}" "${PACKAGE_VERSION}")

    if(NOT EXISTS ${SOURCE_DIR}/app/icons/${APP_ID}.svg)
        message(SEND_ERROR "no scalable icon app/icons/${APP_ID}.svg")
    endif()
    foreach(size IN LISTS sizes)
        set(png app/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
        if(NOT EXISTS ${SOURCE_DIR}/${png})
            message(SEND_ERROR "no icon ${png}")
            continue()
        endif()
        png_size(${SOURCE_DIR}/${png} actual)
        expect("size of ${png}" "${actual}" "${size}x${size}")
    endforeach()
else()
    message(FATAL_ERROR "unknown CHECK '${CHECK}'")
endif()
