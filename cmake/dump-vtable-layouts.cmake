# Runs clang on one source for one target with -fdump-vtable-layouts and keeps the dump.
#   cmake -DCLANG=... -DTARGET=<triple> -DSOURCE=... -DOUTPUT=<dump file>
#         "-DINCLUDES=<dir>;<dir>" -P dump-vtable-layouts.cmake
set(arguments)
foreach(directory ${INCLUDES})
    list(APPEND arguments -I${directory})
endforeach()
execute_process(COMMAND ${CLANG} --target=${TARGET} -std=c++17 -fno-rtti ${arguments} -Xclang -fdump-vtable-layouts
                        -S -o ${OUTPUT}.s ${SOURCE}
                OUTPUT_FILE ${OUTPUT} ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "clang --target=${TARGET} could not lay out the interfaces:\n${errors}")
endif()
file(REMOVE ${OUTPUT}.s)
