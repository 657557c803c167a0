# Header-only libraries from Debian packages (CLI11, stb, nlohmann-json), as INTERFACE targets.
#
# Natively the headers are found on the compiler's own search path (/usr/include) and the target
# adds nothing. The mingw cross-compiler must not see /usr/include as a whole, so for the Windows
# build the named headers alone are copied, at configure time, into an include folder of the build
# tree, which the target puts on the search path as a system folder (no warnings from them).
include_guard(GLOBAL)

set(VORN_SYSTEM_HEADER_ROOT /usr/include)
set(VORN_COPIED_HEADER_DIR ${CMAKE_BINARY_DIR}/system-headers/include)

# vorn_system_headers(<target> PACKAGE <debian package> ITEMS <file or folder below /usr/include>...)
function(vorn_system_headers target)
    cmake_parse_arguments(ARG "" "PACKAGE" "ITEMS" ${ARGN})
    add_library(${target} INTERFACE)
    foreach(item ${ARG_ITEMS})
        set(source ${VORN_SYSTEM_HEADER_ROOT}/${item})
        if(NOT EXISTS ${source})
            message(FATAL_ERROR "${source} is missing: install ${ARG_PACKAGE} (./dev deps)")
        endif()
        if(WIN32)
            get_filename_component(parent ${VORN_COPIED_HEADER_DIR}/${item} DIRECTORY)
            file(COPY ${source} DESTINATION ${parent})
        endif()
    endforeach()
    if(WIN32)
        target_include_directories(${target} SYSTEM INTERFACE ${VORN_COPIED_HEADER_DIR})
    endif()
endfunction()

# The targets the controller, the reference host and its tests use; defined once.
if(NOT TARGET vorn_stb)
    vorn_system_headers(vorn_stb PACKAGE libstb-dev ITEMS stb/stb_image.h stb/stb_image_write.h)
    vorn_system_headers(vorn_cli11 PACKAGE libcli11-dev ITEMS CLI)
    vorn_system_headers(vorn_json PACKAGE nlohmann-json3-dev ITEMS nlohmann)
endif()
