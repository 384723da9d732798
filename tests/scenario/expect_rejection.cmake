# SPDX-License-Identifier: GPL-3.0-or-later
# Every line of BAD_LINES, given alone, must make the driver exit 2 with one line on
# standard error and nothing on standard output.
file(STRINGS ${BAD_LINES} lines)
foreach(line IN LISTS lines)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/bad_line.jsonl "${line}\n")
  execute_process(COMMAND ${DRIVER} ${DRIVER_ARGS}
    INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/bad_line.jsonl
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  string(STRIP "${err}" err)
  string(FIND "${err}" "\n" newline)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR err STREQUAL "" OR NOT newline EQUAL -1)
    message(FATAL_ERROR "line '${line}': exit ${rc}, stdout '${out}', stderr '${err}'")
  endif()
endforeach()
