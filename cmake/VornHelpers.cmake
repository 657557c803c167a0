# Settings every target of the project takes: C++17, warnings (as errors with VORN_WERROR),
# hidden symbols natively, the sanitizers of the native-asan build, and in the shipping build
# (VORN_SHIPPING) one section per function and datum, so that the linker drops what is unused.
function(vorn_target_defaults target)
    target_compile_features(${target} PRIVATE cxx_std_17)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(VORN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(VORN_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
    if(VORN_SHIPPING)
        target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
        target_link_options(${target} PRIVATE -Wl,--gc-sections)
    endif()
    if(NOT WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # g++ marks some inline variables (e.g. std::piecewise_construct, emitted at -O0) as GNU
        # unique symbols, which stop glibc from ever unloading the module; a DLL always unloads.
        target_compile_options(${target} PRIVATE -fno-gnu-unique)
    endif()
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
                                               POSITION_INDEPENDENT_CODE ON)
endfunction()

# Native modules find the platform library beside the plug-in (bin/) through their run path.
function(vorn_native_rpath target relative)
    if(NOT WIN32)
        set_target_properties(${target} PROPERTIES BUILD_RPATH "$ORIGIN/${relative}"
                                                   INSTALL_RPATH "$ORIGIN/${relative}")
    endif()
endfunction()
