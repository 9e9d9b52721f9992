# The real program read by the real screen reader, Orca, with the session, accessibility and
# speech services it needs, all of the test's own (tests/screenreader/orca-session.sh). What
# Orca said, step by step, is left in the working folder as orca-transcript.txt.
find_program(PX_ORCA orca REQUIRED)
find_program(PX_SPEECH_DISPATCHER speech-dispatcher REQUIRED)
find_program(PX_OPENBOX openbox REQUIRED)
set(workdir ${CMAKE_CURRENT_BINARY_DIR}/work/screenreader_orca)
file(MAKE_DIRECTORY ${workdir})
add_test(NAME screenreader_orca
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/screenreader/orca-session.sh
            $<TARGET_FILE:parabolix-studio>
    WORKING_DIRECTORY ${workdir})
set_tests_properties(screenreader_orca PROPERTIES TIMEOUT 300 LABELS session)
