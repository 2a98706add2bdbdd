# The logic layer never links Qt Widgets. Logic libraries, logic test programs and
# benchmarks add themselves to the global property VANTEO_LOGIC_TARGETS;
# vanteo_check_layers() (called once every target exists) stops the configuration
# when one of them links Qt6::Widgets, directly or through another library.

function(vanteo_mark_logic target)
  set_property(GLOBAL APPEND PROPERTY VANTEO_LOGIC_TARGETS ${target})
endfunction()

function(_vanteo_find_widgets target path)
  get_property(seen GLOBAL PROPERTY _VANTEO_LAYER_SEEN)
  if(target IN_LIST seen)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY _VANTEO_LAYER_SEEN ${target})

  set(links "")
  get_target_property(imported ${target} IMPORTED)
  get_target_property(type ${target} TYPE)
  if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(usage ${target} INTERFACE_LINK_LIBRARIES)
  if(usage)
    list(APPEND links ${usage})
  endif()

  foreach(item ${links})
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item MATCHES "^Qt6?::Widgets$")
      message(FATAL_ERROR "${path} -> Qt6::Widgets: a logic target links widgets. "
                          "Move the widget code into a form library, or the target out of the logic layer.")
    endif()
    if(TARGET ${item})
      _vanteo_find_widgets(${item} "${path} -> ${item}")
    endif()
  endforeach()
endfunction()

function(vanteo_check_layers)
  get_property(targets GLOBAL PROPERTY VANTEO_LOGIC_TARGETS)
  foreach(target ${targets})
    set_property(GLOBAL PROPERTY _VANTEO_LAYER_SEEN "")
    _vanteo_find_widgets(${target} ${target})
  endforeach()
endfunction()
