# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Kestrel developers
# The layers, bottom up: each folder and the folders whose headers it may include
# ("folder/name.h"). A folder's library links the libraries of these folders and no others.
# tests/, bench/ and plugins/ sit outside the layers.
set(KESTREL_LAYERS core report sheets toolkit catalogue aptui devices calc mainwindow app)
set(KESTREL_LAYER_core)
set(KESTREL_LAYER_report core)
set(KESTREL_LAYER_sheets core)
set(KESTREL_LAYER_toolkit)
set(KESTREL_LAYER_catalogue core toolkit)
set(KESTREL_LAYER_aptui toolkit)
set(KESTREL_LAYER_devices core report toolkit catalogue aptui)
set(KESTREL_LAYER_calc core toolkit catalogue aptui)
set(KESTREL_LAYER_mainwindow core report sheets toolkit catalogue aptui devices calc)
set(KESTREL_LAYER_app core report sheets toolkit catalogue aptui devices calc mainwindow)

# The libraries of each layer.
set(KESTREL_LIBRARIES_core kestrel_planning)
set(KESTREL_LIBRARIES_report kestrel_report)
set(KESTREL_LIBRARIES_sheets kestrel_sheets)
set(KESTREL_LIBRARIES_toolkit kestrel_toolkit kestrel_upgrade)
foreach(layer catalogue aptui devices calc mainwindow app)
    set(KESTREL_LIBRARIES_${layer} kestrel_${layer})
endforeach()

# Links a layer's library to the libraries of the layers it may use, and to these Qt modules.
function(kestrel_link_layer target layer)
    foreach(below IN LISTS KESTREL_LAYER_${layer})
        target_link_libraries(${target} PUBLIC ${KESTREL_LIBRARIES_${below}})
    endforeach()
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()
