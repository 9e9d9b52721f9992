# SPDX-License-Identifier: MIT
# Run by CPack once the stripped program lies in its staging directory: removes the sections
# that plain strip keeps and Debian's own packaging tools (dh_strip) remove, the compiler's
# .comment and the .note section.
file(GLOB px_programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
foreach(program IN LISTS px_programs)
    execute_process(
        COMMAND "${CPACK_PX_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
