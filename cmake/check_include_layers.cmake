# SPDX-License-Identifier: GPL-3.0-or-later
# Holds the core libraries to their order (ZIRU_CORE_LAYERS in the top CMakeLists.txt):
#   - a library links only libraries below it, so none depends on itself through others;
#   - a source includes headers of its own library and of the libraries it links, and of
#     nothing else: not of a library above it, not of one it does not declare, not of
#     the Qt drawing, the windows, the command line or the emulator;
#   - every folder of src/ is a core library's or one of those built on the core.
# A source belongs to the library that lists it; a header to the library of its .cpp,
# else to the library of its folder (the first in the order when two share a folder).
# Run as part of ctest:
#   cmake -DSOURCE_DIR=<repo> -DLAYERS_FILE=<build>/core_layers.cmake -P check_include_layers.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT LAYERS_FILE)
    message(FATAL_ERROR "SOURCE_DIR and LAYERS_FILE must be set")
endif()
# Sets `layers`, `above_core` and, per layer, `folder_<layer>`, `sources_<layer>` and
# `links_<layer>`.
include("${LAYERS_FILE}")

set(violations "")

# Links: only to libraries below.
set(below "")
foreach(layer IN LISTS layers)
    foreach(link IN LISTS links_${layer})
        if(NOT link IN_LIST below)
            list(APPEND violations
                "ziru_${layer} links ziru_${link}, which is not below it in the layer order")
        endif()
    endforeach()
    list(APPEND below ${layer})
endforeach()

# Which library a file belongs to: `owner_<path>` for listed sources, `folder_owner_<dir>`
# for the rest of a library's folder.
foreach(layer IN LISTS layers)
    if(NOT DEFINED folder_owner_${folder_${layer}})
        set(folder_owner_${folder_${layer}} ${layer})
    endif()
    foreach(source IN LISTS sources_${layer})
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${folder_${layer}}" NORMALIZE)
        set(owner_${source} ${layer})
    endforeach()
endforeach()

# The owner of a file of src/ (empty when no core library holds it).
function(owner_of file result)
    string(REGEX REPLACE "\\.(h|cpp)$" ".cpp" source "${file}")
    if(DEFINED owner_${source})
        set(${result} ${owner_${source}} PARENT_SCOPE)
        return()
    endif()
    cmake_path(GET file PARENT_PATH dir)
    while(dir MATCHES "^${SOURCE_DIR}/src/")
        if(DEFINED folder_owner_${dir})
            set(${result} ${folder_owner_${dir}} PARENT_SCOPE)
            return()
        endif()
        cmake_path(GET dir PARENT_PATH dir)
    endwhile()
    set(${result} "" PARENT_SCOPE)
endfunction()

# Folders: each is a core library's or built on the core.
file(GLOB folders LIST_DIRECTORIES true "${SOURCE_DIR}/src/*")
foreach(dir IN LISTS folders)
    cmake_path(GET dir FILENAME name)
    if(IS_DIRECTORY "${dir}" AND NOT DEFINED folder_owner_${dir} AND NOT name IN_LIST above_core)
        list(APPEND violations "src/${name} belongs to no layer")
    endif()
endforeach()

# Includes: own library or a declared link.
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE files "${folder_${layer}}/*.h" "${folder_${layer}}/*.cpp")
    foreach(file IN LISTS files)
        owner_of("${file}" owner)
        if(NOT owner STREQUAL layer)
            continue()
        endif()
        file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
        foreach(line IN LISTS includes)
            string(REGEX MATCH "\"(([A-Za-z0-9_]+)/[^\"]*)\"" _ "${line}")
            set(path "${CMAKE_MATCH_1}")
            set(folder "${CMAKE_MATCH_2}")
            if(folder IN_LIST above_core)
                set(included "${folder}")
                set(reason "which is built on the core")
            else()
                owner_of("${SOURCE_DIR}/src/${path}" included)
                if(included STREQUAL layer OR included IN_LIST links_${layer})
                    continue()
                endif()
                list(FIND layers "${included}" at)
                list(FIND layers "${layer}" here)
                if(included STREQUAL "")
                    set(included "${folder}")
                    set(reason "which is no core library")
                elseif(at GREATER here)
                    set(reason "which is above it")
                else()
                    set(reason "which it does not link")
                endif()
            endif()
            file(RELATIVE_PATH where "${SOURCE_DIR}" "${file}")
            string(STRIP "${line}" line)
            list(APPEND violations
                "${where}: ${line} (ziru_${layer} may not include ${included}, ${reason})")
        endforeach()
    endforeach()
endforeach()

if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "Includes and links against the layer order:\n  ${text}")
endif()
list(JOIN layers " < " order)
message(STATUS "Layer order holds: ${order}")
