# Fails when one of PROGRAMS (a ;-list of executables) loads Qt Widgets: the
# logic tests and the benchmarks are meant to run without it.
foreach(program ${PROGRAMS})
  execute_process(COMMAND ldd ${program} OUTPUT_VARIABLE libraries RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "ldd failed on ${program}")
  endif()
  if(libraries MATCHES "libQt6Widgets")
    message(FATAL_ERROR "${program} links Qt Widgets")
  endif()
  message(STATUS "${program}: no Qt Widgets")
endforeach()
