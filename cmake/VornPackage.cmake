# The release kit: the CMake package lib/cmake/vorn (vorn::sdk and its version file), the
# documents and API reference in share/doc/vorn, and the CPack archives that ./dev package makes.
include(CMakePackageConfigHelpers)

set(VORN_PACKAGE_DIR lib/cmake/vorn)
set(VORN_BIN_DIR bin)
install(TARGETS vorn_sdk EXPORT vornTargets)
install(EXPORT vornTargets NAMESPACE vorn:: DESTINATION ${VORN_PACKAGE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/vornConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/package/vornConfig.cmake
                              INSTALL_DESTINATION ${VORN_PACKAGE_DIR} PATH_VARS VORN_BIN_DIR)
# Any 1.x kit serves a host asking for 1.0; the interfaces only ever grow at their ends.
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/vornConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/vornConfig.cmake ${CMAKE_BINARY_DIR}/package/vornConfigVersion.cmake
        DESTINATION ${VORN_PACKAGE_DIR})

# The kit's README is the vendor's (docs/kit/README.md), not the repository's; beside it the
# licences of the code that the binaries build in.
install(FILES docs/kit/README.md docs/kit/THIRD_PARTY_NOTICES.md CHANGELOG.md LICENSE DESTINATION share/doc/vorn)
# The sample host: the consumer project that the kit check builds from the kit alone.
install(FILES tests/consumer/CMakeLists.txt tests/consumer/consumer_host.cpp tests/consumer/version_info.cpp
        DESTINATION share/doc/vorn/sample)
# The pages the README links to, at the same place beside it, so that its links work in the kit.
file(GLOB VORN_DOC_PAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
install(FILES ${VORN_DOC_PAGES} DESTINATION share/doc/vorn/docs)

# The API reference, HTML from the public headers alone; a warning fails the build.
if(VORN_BUILD_DOCS)
    find_package(Doxygen REQUIRED)
    set(VORN_DOCS_OUTPUT_DIR ${CMAKE_BINARY_DIR}/doc)
    configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${VORN_DOCS_OUTPUT_DIR}/Doxyfile @ONLY)
    file(GLOB VORN_DOCS_INPUTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/vorn/*.h)
    add_custom_command(OUTPUT ${VORN_DOCS_OUTPUT_DIR}/html/index.html
                       COMMAND Doxygen::doxygen ${VORN_DOCS_OUTPUT_DIR}/Doxyfile
                       DEPENDS ${VORN_DOCS_INPUTS} ${VORN_DOCS_OUTPUT_DIR}/Doxyfile ${VORN_GENERATED_INCLUDE_DIR}/vorn/config.h
                               ${PROJECT_SOURCE_DIR}/docs/doc-comments.awk ${PROJECT_SOURCE_DIR}/docs/kit/api-overview.md
                       WORKING_DIRECTORY ${VORN_DOCS_OUTPUT_DIR} COMMENT "Making the API reference")
    add_custom_target(vorn_api_reference ALL DEPENDS ${VORN_DOCS_OUTPUT_DIR}/html/index.html)
    install(DIRECTORY ${VORN_DOCS_OUTPUT_DIR}/html/ DESTINATION share/doc/vorn/api)
endif()

# vorn-monitor-<version>-<system>: win32 (__stdcall), win32-thiscall or linux-<processor>. The
# Windows kits get a second archive, <name>-debug, with the binaries' separate debug files,
# laid out so that it unpacks over the kit.
if(WIN32)
    set(VORN_PACKAGE_SYSTEM win32)
    if(VORN_THISCALL)
        set(VORN_PACKAGE_SYSTEM win32-thiscall)
    endif()
    set(CPACK_GENERATOR ZIP)
    set(CPACK_COMPONENTS_ALL kit debug)
    # The zips unpack into the folder the user chose, the debug zip over the kit.
    set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
    string(TOLOWER linux-${CMAKE_SYSTEM_PROCESSOR} VORN_PACKAGE_SYSTEM)
    set(CPACK_GENERATOR TGZ)
    set(CPACK_COMPONENTS_ALL kit)
    # A tarball unpacks into one folder named after it, as tarballs do.
    set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
set(CPACK_PACKAGE_NAME vorn-monitor)
set(CPACK_PACKAGE_VENDOR "${VORN_COMPANY_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${VORN_PRODUCT_NAME}, its interface headers, reference controller and host")
set(CPACK_PACKAGE_FILE_NAME vorn-monitor-${VORN_VERSION}-${VORN_PACKAGE_SYSTEM})
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_KIT_FILE_NAME ${CPACK_PACKAGE_FILE_NAME})
set(CPACK_ARCHIVE_DEBUG_FILE_NAME ${CPACK_PACKAGE_FILE_NAME}-debug)
include(CPack)
