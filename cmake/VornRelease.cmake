# What makes a binary shippable: the Windows version resource and, in the shipping build
# (VORN_SHIPPING), the debug information moved out of the binary into a file of its own.

# A development build says so: the version has a suffix exactly while CHANGELOG.md's newest
# section is "Unreleased", and a release's version is that section's heading.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md VORN_CHANGELOG_SECTIONS REGEX "^## ")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
list(GET VORN_CHANGELOG_SECTIONS 0 VORN_CHANGELOG_NEWEST)
if(VORN_CHANGELOG_NEWEST STREQUAL "## Unreleased")
    if(VORN_VERSION STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "CHANGELOG.md has an Unreleased section, but version ${VORN_VERSION} reads as a release: add -dev")
    endif()
elseif(NOT VORN_CHANGELOG_NEWEST STREQUAL "## ${VORN_VERSION}")
    message(FATAL_ERROR "version ${VORN_VERSION} is not CHANGELOG.md's newest section (${VORN_CHANGELOG_NEWEST})")
endif()

set(VORN_PRODUCT_NAME "Vorn monitor plug-in")
set(VORN_COMPANY_NAME "The Vorn monitor developers")
set(VORN_COPYRIGHT "Copyright (c) 2026 The Vorn monitor developers (MIT License)")

# vorn_version_resource(target description [convention]): compiles a VERSIONINFO with the
# project's version, the description, the target's file name and the calling convention of its
# interface operations (VornCallingConvention: the build's, or `convention` when given) into a
# Windows binary; nothing natively.
function(vorn_version_resource target description)
    if(NOT WIN32)
        return()
    endif()
    if(ARGC GREATER 2)
        set(VORN_RC_CALLING_CONVENTION ${ARGV2})
    elseif(VORN_THISCALL)
        set(VORN_RC_CALLING_CONVENTION thiscall)
    else()
        set(VORN_RC_CALLING_CONVENTION stdcall)
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        set(VORN_RC_FILE_TYPE VFT_APP)
    else()
        set(VORN_RC_FILE_TYPE VFT_DLL)
    endif()
    set(VORN_RC_DESCRIPTION "${description}")
    set(VORN_RC_FILE_NAME "$<TARGET_FILE_NAME:${target}>")
    set(VORN_RC_INTERNAL_NAME "$<TARGET_FILE_BASE_NAME:${target}>")
    # configure_file fills in the version and names, file(GENERATE) the target's file name.
    set(template ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc.in)
    set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${template} @ONLY)
    file(GENERATE OUTPUT ${resource} INPUT ${template})
    target_sources(${target} PRIVATE ${resource})
endfunction()

# vorn_ship_binary(target): in the shipping build, after each link, keeps the debug information
# in <file>.debug (installed with the "debug" component, beside the binary's own destination),
# strips the binary and links it to that file by name and checksum (.gnu_debuglink).
function(vorn_ship_binary target destination)
    if(NOT VORN_SHIPPING)
        return()
    endif()
    set(file $<TARGET_FILE:${target}>)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${file} ${file}.debug
        COMMAND ${CMAKE_STRIP} --strip-all ${file}
        COMMAND ${CMAKE_COMMAND} -E chdir $<TARGET_FILE_DIR:${target}>
                ${CMAKE_OBJCOPY} --add-gnu-debuglink=$<TARGET_FILE_NAME:${target}>.debug ${file}
        COMMENT "Splitting the debug information out of $<TARGET_FILE_NAME:${target}>"
        VERBATIM)
    install(FILES ${file}.debug DESTINATION ${destination} COMPONENT debug)
endfunction()
