# Runs one workbook scenario with --lang LANG --workbooks into an empty folder. Its figures, counts
# and states are the same in every language; the lines that expect a message's Catalan text are
# left out, since the message is in LANG.
#   cmake -DRUNNER=... -DLANG=es -DSCENARIO=file.scn -DDIR=folder -P write_in_language.cmake
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
file(STRINGS ${SCENARIO} lines ENCODING UTF-8)
set(kept "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^expect message (begins )?= ")
    string(APPEND kept "${line}\n")
  endif()
endforeach()
get_filename_component(name ${SCENARIO} NAME)
file(WRITE ${DIR}/${name} "${kept}")
execute_process(COMMAND ${RUNNER} --lang ${LANG} --workbooks ${DIR} ${DIR}/${name} WORKING_DIRECTORY ${DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quotamira-scenario --lang ${LANG} ended with ${status}\n${output}${errors}")
endif()
