# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Kestrel developers
# Fails when a source of a layer includes a header of a folder its layer may not use. A form
# (forms/<name>.ui) counts as a source of the layer that includes its ui_<name>.h, so the headers
# of its promoted widgets are checked too.
#   cmake -DKESTREL_SOURCE_DIR=<tree> -P checklayers.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

set(faults)
function(check_folder layer source folder line)
    if(NOT folder STREQUAL layer AND NOT folder IN_LIST KESTREL_LAYER_${layer})
        string(STRIP "${line}" line)
        string(JOIN ", " allowed ${KESTREL_LAYER_${layer}})
        set(faults ${faults} "${source}: ${line} (${layer} may use: ${allowed})" PARENT_SCOPE)
    endif()
endfunction()

foreach(layer IN LISTS KESTREL_LAYERS)
    file(GLOB_RECURSE sources RELATIVE ${KESTREL_SOURCE_DIR}
        ${KESTREL_SOURCE_DIR}/${layer}/*.h ${KESTREL_SOURCE_DIR}/${layer}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${KESTREL_SOURCE_DIR}/${source} includes
            REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
            if(header MATCHES "^([^/]+)/")
                check_folder(${layer} ${source} ${CMAKE_MATCH_1} "${line}")
            elseif(header MATCHES "^ui_(.+)\\.h$")
                set(form forms/${CMAKE_MATCH_1}.ui)
                file(STRINGS ${KESTREL_SOURCE_DIR}/${form} promoted
                    REGEX "<header>[^<]+/[^<]+</header>")
                foreach(entry IN LISTS promoted)
                    string(REGEX REPLACE "^.*<header>([^/]+)/.*$" "\\1" folder "${entry}")
                    check_folder(${layer} ${form} ${folder} "${entry}")
                endforeach()
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes that point up a layer or out of the layers:\n  ${text}")
endif()
