# SPDX-License-Identifier: MIT
# Runs PROGRAM with the argument FAULT and passes only if the program failed and its output
# holds a sanitizer report matching REPORT, with nothing printed after UBSan's report.
#   cmake -DPROGRAM=... -DFAULT=... -DREPORT=... -P expect-report.cmake
execute_process(COMMAND "${PROGRAM}" "${FAULT}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(rc EQUAL 0)
    message(FATAL_ERROR "'${FAULT}' ended with success; the sanitizer let it pass:\n${all}")
endif()
if(NOT all MATCHES "${REPORT}")
    message(FATAL_ERROR "'${FAULT}' failed (${rc}) without the report '${REPORT}':\n${all}")
endif()
if(all MATCHES "continued after undefined behaviour")
    message(FATAL_ERROR "'${FAULT}' went on after the report:\n${all}")
endif()
message(STATUS "'${FAULT}' was reported and stopped the program (${rc})")
