cmake_minimum_required(VERSION 3.20)
# Runs check-include-layers.cmake on a small tree written into WORK_DIR, one include or one comment
# in each file, and checks that the check fails and reports exactly the includes and comments that
# break a rule, each by file and line, and the folder of src/ that is in no layer. Run with
# cmake -DWORK_DIR=<folder, emptied first> -P this file.
set(CHECK ${CMAKE_CURRENT_LIST_DIR}/check-include-layers.cmake)

# file|include|verdict: "allowed" must not be reported, "reported" must be reported as the
# file's include, "folder" as its folder of src/ in no layer; "named" and "mentioned" write a
# comment that names the header instead of an include, which must be reported and must not be.
set(CASES
    "src/text/name_key.h|text/token.h|allowed"
    "src/containers/key_set.cpp|text/name_key.h|allowed"
    "src/containers/key_set.h|containers/key_slot_pool.h|allowed"
    "src/monitor/scene_table.h|containers/key_set.h|allowed"
    "src/plugin/plugin_exports.cpp|vorn/plugin_exports.h|allowed"
    "src/text/upward.h|monitor/scene_table.h|reported"
    "src/containers/upward.cpp|host/controller_loader.h|reported"
    "src/host/unnamed_folder.cpp|controller_loader.h|reported"
    "src/unlayered/anything.h|text/token.h|folder"
    "src/object/names_above.h|monitor/cmonitor_object.h|named"
    "src/text/names_above.cpp|plugin/plugin_exports.cpp|named"
    "src/monitor/names_below.h|object/cdisplay_object.h|mentioned"
    "platform/regions.cpp|platform/region_bands.h|allowed"
    "platform/into_src.cpp|text/text_utils.h|reported"
    "runtime/tls_indexes.cpp|runtime/tls_indexes.h|allowed"
    "runtime/into_platform.cpp|platform/vorn_platform_test.h|reported"
    "controller/controller.cpp|vorn/kestrane.h|allowed"
    "controller/past_the_headers.cpp|monitor/cmonitor_object.h|reported"
)

file(REMOVE_RECURSE ${WORK_DIR})
set(expected)
set(allowed)
foreach(case ${CASES})
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 path)
    list(GET fields 1 include)
    list(GET fields 2 verdict)
    set(line "#include \"${include}\"")
    if(verdict MATCHES "^(named|mentioned)$")
        set(line "// The type declared ahead lives in ${include}.")
    endif()
    file(WRITE ${WORK_DIR}/${path} "${line}\n")
    if(verdict MATCHES "^(reported|named)$")
        list(APPEND expected "${path}: ${line}")
    elseif(verdict STREQUAL "folder")
        get_filename_component(folder ${path} DIRECTORY)
        list(APPEND expected "${folder}/: a folder in no layer")
    else()
        list(APPEND allowed "${path}")
    endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with includes that break its rules:\n${output}")
endif()
set(missing)
foreach(line ${expected})
    string(FIND "${output}" "${line}" at)
    if(at EQUAL -1)
        list(APPEND missing "${line}")
    endif()
endforeach()
set(wrong)
foreach(path ${allowed})
    string(FIND "${output}" "${path}:" at)
    if(NOT at EQUAL -1)
        list(APPEND wrong "${path}")
    endif()
endforeach()
set(problems)
if(missing)
    list(JOIN missing "\n  " text)
    string(APPEND problems "not reported:\n  ${text}\n")
endif()
if(wrong)
    list(JOIN wrong "\n  " text)
    string(APPEND problems "reported though allowed:\n  ${text}\n")
endif()
if(problems)
    message(FATAL_ERROR "${problems}the check said:\n${output}")
endif()
list(LENGTH expected faults)
list(LENGTH allowed fine)
message(STATUS "the check failed, reporting all ${faults} faults and none of the ${fine} allowed includes")
