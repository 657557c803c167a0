# The hostkit part of the include check: its libraries are layered fakes > session > objects > model > ini > cli > drive > slots
# (each includes its own folder, lower libraries, the public headers vorn/... and the image-file
# library imaging/ that the controller shares, never a higher
# library or a program), and the programs above them include the libraries and their own folder;
# vornhost also includes validate, whose command it runs. Included by check-include-layers.cmake,
# which supplies check_file() and the violations list.
set(HOSTKIT_LIBRARIES slots drive cli ini model objects session fakes)
set(below vorn imaging)
foreach(library ${HOSTKIT_LIBRARIES})
    list(APPEND below hostkit/${library})
    file(GLOB_RECURSE files ${SOURCE_DIR}/hostkit/${library}/*.h ${SOURCE_DIR}/hostkit/${library}/*.cpp)
    foreach(file ${files})
        check_file(${file} "${below}")
    endforeach()
endforeach()
set(HOSTKIT_PROGRAMS validate vornview vornhost)
set(program_includes_validate vornhost)
foreach(program ${HOSTKIT_PROGRAMS})
    set(allowed ${below} hostkit/${program})
    if(program IN_LIST program_includes_validate)
        list(APPEND allowed hostkit/validate)
    endif()
    file(GLOB_RECURSE files ${SOURCE_DIR}/hostkit/${program}/*.h ${SOURCE_DIR}/hostkit/${program}/*.cpp)
    foreach(file ${files})
        check_file(${file} "${allowed}")
    endforeach()
endforeach()
# Every folder of hostkit is one of the above, and no source stands in hostkit/ itself, so that
# nothing escapes the check.
file(GLOB loose ${SOURCE_DIR}/hostkit/*.h ${SOURCE_DIR}/hostkit/*.cpp)
foreach(file ${loose})
    file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
    list(APPEND violations "${name}: a source outside every hostkit library and program")
endforeach()
file(GLOB entries RELATIVE ${SOURCE_DIR}/hostkit ${SOURCE_DIR}/hostkit/*)
foreach(entry ${entries})
    if(IS_DIRECTORY ${SOURCE_DIR}/hostkit/${entry} AND NOT entry IN_LIST HOSTKIT_LIBRARIES
       AND NOT entry IN_LIST HOSTKIT_PROGRAMS)
        list(APPEND violations "hostkit/${entry}: a folder that is neither a hostkit library nor a program")
    endif()
endforeach()
