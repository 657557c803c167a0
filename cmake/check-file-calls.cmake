cmake_minimum_required(VERSION 3.20)
# Every file that a program of the reference host reads or writes for its user goes through the
# file layer of hostkit/ini (user_files.h, output_file.h, ReadFileBytes), so that each rule holds
# for every program: this check reports each fopen, std::ofstream, std::ifstream, std::fstream
# and CreateFile in the sources of the programs and libraries outside that layer, by file and
# line, unless the file is allowed below with its reason. Run with
# cmake -DSOURCE_DIR=<tree> -P this file.
set(FOLDERS hostkit controller imaging src platform runtime)
set(CALLS "fopen[ \t]*\\(|std::ofstream|std::ifstream|std::fstream|CreateFile[AW]?[ \t]*\\(")

# file|why its calls are not the user's files
set(ALLOWED
    "hostkit/ini/platform_files_posix.cpp|the file layer itself"
    "hostkit/ini/platform_files_windows.cpp|the file layer itself"
    "hostkit/ini/user_files_posix.cpp|the file layer itself"
    "hostkit/ini/user_files_windows.cpp|the file layer itself"
    "imaging/image_file_windows.cpp|the table image reader that the controller shares and cannot take from hostkit; it opens once and checks the handle"
    "hostkit/validate/check_env.cpp|a check's breadcrumb and result files in the check's own new folder"
    "hostkit/validate/harness.cpp|the table image a check writes into its own new folder"
    "hostkit/validate/checks_journal.cpp|the checking controller's journal in the check's own new folder"
    "hostkit/validate/check_runner.cpp|the result file a check's child hands its parent, in the check's own new folder"
    "controller/journal_controller.cpp|the checking controller's journal, named by the check that runs it"
    "platform/process.cpp|the process's own memory counters in /proc"
)

set(allowed_files)
foreach(entry ${ALLOWED})
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 file)
    list(APPEND allowed_files ${file})
endforeach()

set(found)
foreach(folder ${FOLDERS})
    file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h
         ${SOURCE_DIR}/${folder}/*.c)
    foreach(source ${sources})
        if(source IN_LIST allowed_files)
            continue()
        endif()
        # One list element per line: the semicolons of the code are set aside first.
        file(READ ${SOURCE_DIR}/${source} text)
        string(REPLACE ";" "<semicolon>" text "${text}")
        string(REPLACE "\n" ";" lines "${text}")
        set(number 0)
        foreach(line IN LISTS lines)
            math(EXPR number "${number} + 1")
            string(REGEX REPLACE "//.*$" "" code "${line}")
            if(code MATCHES "${CALLS}")
                string(STRIP "${line}" shown)
                list(APPEND found "${source}:${number}: ${shown}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(found)
    # Printed as they are, one per line, before the error, whose text CMake would wrap.
    foreach(call ${found})
        string(REPLACE "<semicolon>" ";" call "${call}")
        message("${call}")
    endforeach()
    message(FATAL_ERROR "file calls outside the file layer of hostkit/ini (above): use ReadFileBytes, "
                        "WriteOutputFile or CreateFileAtomically, or allow the file here with its reason")
endif()
