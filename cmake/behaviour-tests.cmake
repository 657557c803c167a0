# Included by CTest when the tests run (a TEST_INCLUDE_FILES script, written by
# tests/hostkit/validate/CMakeLists.txt with VORNHOST, EMULATOR, PLUGIN and WORKING_DIRECTORY
# set): one test Behaviour.<check> per check that `vornhost validate --list` names, each running
# `vornhost validate --only <check>` against this build's plug-in. The list comes from vornhost
# itself, so a group of cases added to the validator runs here without a line changed.
execute_process(COMMAND ${EMULATOR} ${VORNHOST} validate --list
                WORKING_DIRECTORY ${WORKING_DIRECTORY}
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
string(REGEX MATCHALL "level [1-5]  [a-z0-9-]+" lines "${listing}")
if(NOT status EQUAL 0 OR NOT lines)
    # A test that fails with the reason, in place of tests that could not be listed.
    add_test(Behaviour.ListingFailed ${CMAKE_COMMAND} -E echo
             "vornhost validate --list answered ${status} with no checks: ${errors}")
    set_tests_properties(Behaviour.ListingFailed PROPERTIES WILL_FAIL TRUE)
    return()
endif()
foreach(line ${lines})
    string(REGEX REPLACE "^level [1-5]  " "" name "${line}")
    add_test(Behaviour.${name} ${EMULATOR} ${VORNHOST} validate --only ${name} --seed 1 --plugin ${PLUGIN})
    set_tests_properties(Behaviour.${name} PROPERTIES WORKING_DIRECTORY ${WORKING_DIRECTORY} TIMEOUT 600
                                                      LABELS behaviour FAIL_REGULAR_EXPRESSION "^FAIL |\nFAIL ")
endforeach()
