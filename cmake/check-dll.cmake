cmake_minimum_required(VERSION 3.20)
# Checks a built Windows DLL: it imports only system DLLs and, when EXPORTS is given, exports
# exactly those plain names. Run with cmake -DOBJDUMP=... -DDLL=... [-DEXPORTS=a;b;c]
# [-DMORE_SYSTEM_DLLS=a;b] -P this file.
# VERSION.dll is not among them: it is no KnownDLL everywhere, so an import of it would be looked
# for beside the binary first; vornhost and vornview load it from the system folder at run time.
set(SYSTEM_DLLS KERNEL32.dll USER32.dll GDI32.dll msvcrt.dll ADVAPI32.dll)
# A program may name more system DLLs of its own (-DMORE_SYSTEM_DLLS=a;b).
list(APPEND SYSTEM_DLLS ${MORE_SYSTEM_DLLS})

execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "objdump failed on ${DLL}")
endif()

string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
foreach(line ${imports})
    string(REPLACE "DLL Name: " "" name "${line}")
    string(STRIP "${name}" name)
    list(FIND SYSTEM_DLLS ${name} found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${DLL} imports ${name}, which is not a system DLL")
    endif()
endforeach()

if(DEFINED EXPORTS)
    # The name table follows its header, one "[ n] Name" line per export, up to a blank line.
    string(FIND "${dump}" "[Ordinal/Name Pointer] Table" start)
    set(names)
    if(NOT start EQUAL -1)
        string(SUBSTRING "${dump}" ${start} -1 rest)
        string(REPLACE "\n" ";" lines "${rest}")
        list(REMOVE_AT lines 0)
        foreach(line ${lines})
            if(NOT line MATCHES "^[ \t]+\\[[ 0-9]+\\][ \t]+([^ \t\r]+)")
                break()
            endif()
            list(APPEND names ${CMAKE_MATCH_1})
        endforeach()
    endif()
    list(SORT names)
    set(expected ${EXPORTS})
    list(SORT expected)
    if(NOT names STREQUAL expected)
        message(FATAL_ERROR "${DLL} exports '${names}', expected '${expected}'")
    endif()
endif()
message(STATUS "${DLL}: imports and exports as expected")
