# The thread sanitizer's reports sorted as scripts/thread-sanitizer-tests
# sorts them (scripts/thread-sanitizer-reports.awk), run by ctest with
# -DSCRIPTS_DIR=<scripts> -DREPORTS_DIR=<tests/thread_sanitizer_reports>.
# Each report there was made by a small program built with the sanitizer
# (test_app) over a library built without it (libdriver.so.1), as Qt and the
# database drivers are; its name says whose it is: own_* the program's,
# libraries_* the library's.
file(GLOB reports ${REPORTS_DIR}/*.txt)
if(NOT reports)
  message(FATAL_ERROR "No reports in ${REPORTS_DIR}")
endif()

# The number of the program's own among `files`, as the script counts them.
function(count_own result)
  execute_process(COMMAND awk -v "programs=test_db test_app" -f ${SCRIPTS_DIR}/thread-sanitizer-reports.awk ${ARGN}
                  OUTPUT_VARIABLE counted ERROR_QUIET RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    set(counted "nothing (awk failed)")
  endif()
  set(${result} "${counted}" PARENT_SCOPE)
endfunction()

set(failures "")
set(own_reports 0)
foreach(report ${reports})
  get_filename_component(name ${report} NAME_WE)
  if(name MATCHES "^own_")
    set(expected 1)
    math(EXPR own_reports "${own_reports} + 1")
  else()
    set(expected 0)
  endif()
  count_own(counted ${report})
  if(NOT counted STREQUAL "${expected}")
    list(APPEND failures "${name}: counted ${counted} of the program's own, not ${expected}")
  endif()
endforeach()
# All at once, as a run's report files come.
count_own(counted ${reports})
if(NOT counted STREQUAL "${own_reports}")
  list(APPEND failures "all the reports together: counted ${counted} of the program's own, not ${own_reports}")
endif()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The thread sanitizer's reports were sorted wrongly:\n  ${text}")
endif()
