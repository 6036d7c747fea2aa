# Runs one scenario with --workbooks into an empty folder, checks that exactly the workbooks its
# "# workbook N: KIND [ARGS...]" lines name were written (a report that failed leaves none), and
# reads each back with read_back.py KIND N.xlsx ARGS. A "# cells N: {...}" line gives the texts
# that cells of N.xlsx must show, as read_back.py's --expect file.
#   cmake -DRUNNER=... -DSCENARIO=file.scn -DDIR=folder -DREAD_BACK=read_back.py -DPYTHON=python3
#         -P read_back_workbooks.cmake
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
execute_process(COMMAND ${RUNNER} --workbooks ${DIR} ${SCENARIO}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quotamira-scenario ended with ${status}\n${output}${errors}")
endif()

file(STRINGS ${SCENARIO} workbook_lines ENCODING UTF-8 REGEX "^# workbook [0-9]+: ")
file(STRINGS ${SCENARIO} cells_lines ENCODING UTF-8 REGEX "^# cells [0-9]+: ")
set(expected)
set(failures "")
foreach(line IN LISTS workbook_lines)
  string(REGEX MATCH "^# workbook ([0-9]+): (.*)$" _ "${line}")
  set(n ${CMAKE_MATCH_1})
  separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_2}")
  list(APPEND expected ${n}.xlsx)
  set(expect_args)
  foreach(cells IN LISTS cells_lines)
    if(cells MATCHES "^# cells ${n}: (.*)$")
      file(WRITE ${DIR}/${n}.json "{\"cells\": ${CMAKE_MATCH_1}}\n")
      set(expect_args --expect ${DIR}/${n}.json)
    endif()
  endforeach()
  if(NOT EXISTS ${DIR}/${n}.xlsx)
    string(APPEND failures "no workbook ${n}.xlsx\n")
    continue()
  endif()
  list(GET args 0 kind)
  list(REMOVE_AT args 0)
  execute_process(COMMAND ${PYTHON} ${READ_BACK} ${kind} ${DIR}/${n}.xlsx ${args} ${expect_args}
                  RESULT_VARIABLE read_status OUTPUT_VARIABLE read_output ERROR_VARIABLE read_errors)
  if(NOT read_status EQUAL 0)
    list(JOIN args " " shown)
    string(APPEND failures "${n}.xlsx (${kind} ${shown}):\n${read_output}${read_errors}")
  endif()
endforeach()

file(GLOB written RELATIVE ${DIR} ${DIR}/*.xlsx)
list(SORT written)
list(SORT expected)
if(NOT "${written}" STREQUAL "${expected}")
  string(APPEND failures "workbooks written: ${written}, expected: ${expected}\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
