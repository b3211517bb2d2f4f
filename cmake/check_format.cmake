# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source of the project differs from what the project's .clang-format
# makes of it, and names each such file. Run as part of ctest:
#   cmake -DSOURCE_DIR=<repo> -DCLANG_FORMAT=<clang-format> -P check_format.cmake
# scripts/format.sh formats the whole tree.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT CLANG_FORMAT)
    message(FATAL_ERROR "SOURCE_DIR and CLANG_FORMAT must be set")
endif()

set(sources "")
foreach(folder src tests bench fuzz examples)
    file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND sources ${found})
endforeach()
list(SORT sources)

execute_process(
    COMMAND "${CLANG_FORMAT}" --dry-run --Werror --style=file ${sources}
    WORKING_DIRECTORY "${SOURCE_DIR}"
    RESULT_VARIABLE result
    ERROR_VARIABLE report)

if(NOT result EQUAL 0)
    string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted" lines "${report}")
    set(files "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE ":[0-9]+:[0-9]+: error: code should be clang-formatted" "" file "${line}")
        list(APPEND files "${file}")
    endforeach()
    list(REMOVE_DUPLICATES files)
    list(JOIN files "\n  " listing)
    message(FATAL_ERROR "Not formatted as .clang-format says (run scripts/format.sh):\n  ${listing}")
endif()
message(STATUS "${CMAKE_CURRENT_LIST_FILE}: every source is formatted")
