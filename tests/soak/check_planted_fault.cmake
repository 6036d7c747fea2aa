# The soak's own failure path, run by CTest: a fault planted on purpose is caught and named, the
# actions are shrunk to a short scenario written into OUT, the scenario runs in quotamira-scenario
# (which knows nothing of the planted fault, so it passes there) and the soak's replay of it
# catches the fault again.
#   cmake -DSOAK=... -DRUNNER=... -DOUT=... -P check_planted_fault.cmake
# The shrink's time is only a bound: it stops once the scenario is minimal, and a sanitizer build
# needs several times longer to get there. The seed is one whose actions reach the fault early:
# shrinking a failure found after a long run costs minutes.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(
  COMMAND "${SOAK}" --seed 11 --actions 3000 --plant-fault stale-total --out "${OUT}" --shrink-seconds 600
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT status EQUAL 1)
  message(FATAL_ERROR "quotamira-soak with a planted fault gave exit status ${status}, expected 1")
endif()
if(NOT output MATCHES "seed 11, action [0-9]+: invariant step1TotalsMatchColumns failed")
  message(FATAL_ERROR "the failure does not name the seed, the action and the invariant")
endif()

file(GLOB written "${OUT}/soak-seed11-action*.scn")
list(LENGTH written count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one scenario written into ${OUT}, found ${count}")
endif()
file(STRINGS "${written}" lines)
set(actions 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^(#|expect |answer )")
    math(EXPR actions "${actions} + 1")
  endif()
endforeach()
if(actions GREATER 3)
  message(FATAL_ERROR "the scenario keeps ${actions} actions; opening Step 1 and one typed box show the fault")
endif()
if(NOT lines MATCHES "expect frmPaso1.Text43 = ")
  message(FATAL_ERROR "the scenario has no expectation on the total that went wrong")
endif()

execute_process(COMMAND "${RUNNER}" "${written}" RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quotamira-scenario cannot run the written scenario (status ${status}):\n${output}")
endif()
execute_process(COMMAND "${SOAK}" --replay "${written}" --plant-fault stale-total
                RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 1 OR NOT output MATCHES "invariant step1TotalsMatchColumns failed")
  message(FATAL_ERROR "the replay does not catch the planted fault again (status ${status}):\n${output}")
endif()
