# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source, build or script file of the project does not open with its licence
# line (the line after a shebang), and names each such file. scripts/add-spdx.sh adds it.
# Run as part of ctest:  cmake -DSOURCE_DIR=<repo> -P check_spdx.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(files "${SOURCE_DIR}/CMakeLists.txt")
foreach(folder src tests bench fuzz examples cmake scripts data)
    foreach(pattern *.cpp *.h *.h.in *.cmake CMakeLists.txt *.sh *.py *.awk *.bash)
        file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/${pattern}")
        list(APPEND files ${found})
    endforeach()
endforeach()
list(REMOVE_DUPLICATES files)
list(SORT files)

set(missing "")
foreach(file IN LISTS files)
    file(STRINGS "${file}" head LIMIT_COUNT 2)
    list(LENGTH head count)
    set(line "")
    if(count GREATER 0)
        list(GET head 0 line)
        if(line MATCHES "^#!" AND count GREATER 1)
            list(GET head 1 line)
        endif()
    endif()
    if(NOT line MATCHES "^(//|#) SPDX-License-Identifier: GPL-3.0-or-later$")
        file(RELATIVE_PATH where "${SOURCE_DIR}" "${file}")
        list(APPEND missing "${where}")
    endif()
endforeach()

if(missing)
    list(JOIN missing "\n  " text)
    message(FATAL_ERROR "Files without the licence line (scripts/add-spdx.sh adds it):\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "All ${count} source files carry the licence line")
