# Runs the leak probe of a sanitized build twice: what the system's loader keeps passes, and a block that our own code
# loses fails the program with a report that names the function. cmake -DPROBE=PROGRAM -P CheckLeakReport.cmake
execute_process(COMMAND "${PROBE}" RESULT_VARIABLE status ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the probe fails without a leak of its own (${status}):\n${said}")
endif()

execute_process(COMMAND "${PROBE}" --leak RESULT_VARIABLE status ERROR_VARIABLE said)
if(status EQUAL 0 OR NOT said MATCHES "Direct leak of 4711 byte\\(s\\)" OR NOT said MATCHES " in LoseABlock ")
  message(FATAL_ERROR "the probe's own leak is not reported (${status}):\n${said}")
endif()
