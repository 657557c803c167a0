# Checks that includes only run downwards: src/ is layered plugin > monitor > object > host >
# containers > text (a folder includes its own headers and those of lower folders, never a higher
# one, nor names a higher one's folder anywhere else, in a comment or beside a declaration, and
# every folder of src/ is one of the layers); platform/ and runtime/ include only themselves; the
# controller and hostkit reach the plug-in only through the public headers (vorn/...). An include
# names its folder ("monitor/scene_table.h"). Run with cmake -DSOURCE_DIR=<project> -P this file.
cmake_minimum_required(VERSION 3.20)
set(LAYERS text containers host object monitor plugin)
set(violations)

# Adds `line` of `file` to the violations of the calling function, the file named from SOURCE_DIR.
macro(add_violation file line)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
    list(APPEND violations "${name}: ${line}")
endmacro()

# Adds each `#include "..."` of `file` whose first folder is not in `allowed` to the violations.
function(check_file file allowed)
    file(STRINGS ${file} lines REGEX "^#include \"")
    foreach(line ${lines})
        # The folder an include names: its first component, or its first two below hostkit/.
        if(line MATCHES "^#include \"hostkit/([^\"/]+)/")
            set(folder "hostkit/${CMAKE_MATCH_1}")
        else()
            string(REGEX REPLACE "^#include \"([^\"/]+)/.*" "\\1" folder "${line}")
        endif()
        if(folder STREQUAL line)
            set(folder "")
        endif()
        list(FIND allowed "${folder}" found)
        if(found EQUAL -1)
            add_violation(${file} "${line}")
        endif()
    endforeach()
    set(violations ${violations} PARENT_SCOPE)
endfunction()

# Adds each line of `file` other than an include that names one of the folders `above`
# ("monitor/") to the violations: a lower layer that points at a higher one, if only to say where
# a type it declares ahead lives, depends on it as an include would.
function(check_names file above)
    list(JOIN above "|" folders)
    file(STRINGS ${file} lines REGEX "(^|[^A-Za-z0-9_])(${folders})/")
    foreach(line ${lines})
        if(NOT line MATCHES "^#include \"")
            add_violation(${file} "${line}")
        endif()
    endforeach()
    set(violations ${violations} PARENT_SCOPE)
endfunction()

# Checks every header and source below SOURCE_DIR/`folder` with check_file, and with check_names
# against the folders of an optional third argument.
function(check_folder folder allowed)
    file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(file ${files})
        check_file(${file} "${allowed}")
        if(ARGV2)
            check_names(${file} "${ARGV2}")
        endif()
    endforeach()
    set(violations ${violations} PARENT_SCOPE)
endfunction()

# The plug-in: each layer of src/ sees the public headers, itself and the layers below it, and
# names no layer above it.
set(below vorn)
set(above ${LAYERS})
foreach(layer ${LAYERS})
    list(APPEND below ${layer})
    list(REMOVE_AT above 0)
    check_folder(src/${layer} "${below}" "${above}")
endforeach()
# A folder of src/ outside the layers would go unchecked.
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*)
foreach(entry ${entries})
    list(FIND LAYERS "${entry}" found)
    if(IS_DIRECTORY ${SOURCE_DIR}/src/${entry} AND found EQUAL -1)
        list(APPEND violations "src/${entry}/: a folder in no layer")
    endif()
endforeach()

# The native platform layer and the thread-runtime fix include only themselves; the image-file
# library that the controller and hostkit share sees only itself; the controller sees the public
# headers, that library and itself.
check_folder(platform "platform")
check_folder(runtime "runtime")
check_folder(imaging "imaging")
check_folder(controller "vorn;imaging;controller")

# hostkit's rules, in a file of their own: its libraries and programs in layers, reaching the
# plug-in only through the public headers.
include(${CMAKE_CURRENT_LIST_DIR}/check-hostkit-layers.cmake)

if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "includes that run upwards or past the public headers, names of higher layers, folders in no layer:\n  ${text}")
endif()
message(STATUS "every include runs downwards")
