# Libraries the program opens on first use (QLibrary) instead of linking: the
# start then loads none of them. The source file that opens one is told the
# library's run-time name (its soname, such as libcurl.so.4) as a definition.

# vanteo_open_on_first_use(<source file> <definition> <path of the library to link against>)
function(vanteo_open_on_first_use source definition library)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
  string(REGEX MATCH "SONAME +([^ \n]+)" found "${headers}")
  if(failed OR NOT found)
    message(FATAL_ERROR "No soname found in ${library}")
  endif()
  set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS "${definition}=\"${CMAKE_MATCH_1}\"")
endfunction()
