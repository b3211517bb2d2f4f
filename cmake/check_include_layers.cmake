# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source includes a header from a layer above its own:
#   messages  includes only messages;
#   model     includes only messages and model;
#   the other core folders include no Qt drawing (render), window (ui), command-line (cli)
#   or emulator header.
# Run as part of ctest:  cmake -DSOURCE_DIR=<repo> -P check_include_layers.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(above_core render ui cli emulator)
set(forbidden_messages model editor check sim device params lcd print tools insight ${above_core})
set(forbidden_model editor check sim device params lcd print tools insight ${above_core})
foreach(folder editor check sim device params lcd print tools insight)
    set(forbidden_${folder} ${above_core})
endforeach()

set(violations "")
foreach(folder messages model editor check sim device params lcd print tools insight)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/src/${folder}/*.h" "${SOURCE_DIR}/src/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
        foreach(line IN LISTS includes)
            string(REGEX MATCH "\"([A-Za-z0-9_]+)/" _ "${line}")
            set(included "${CMAKE_MATCH_1}")
            if(included IN_LIST forbidden_${folder})
                file(RELATIVE_PATH where "${SOURCE_DIR}" "${source}")
                string(STRIP "${line}" line)
                list(APPEND violations "${where}: ${line} (src/${folder} may not include ${included}/)")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "Includes against the layering:\n  ${text}")
endif()
message(STATUS "Include layering holds")
