# SPDX-License-Identifier: GPL-3.0-or-later
# Runs scenarios through the table of texts and through the real window (--window) and
# wants the same output from both. The scenarios are made here, since their texts are
# too long to keep in a file: a number of 32,767 digits with an exponent (the most an
# input box held by default, plus the exponent that brings it back to 1), so that a box
# with a length limit cuts it and the two ways part.
string(REPEAT "0" 32766 zeros)
set(long_one "1${zeros}E-32766")
set(input "${WORK_DIR}/two_ways.jsonl")
file(WRITE ${input}
  "{\"fields\":{\"Text9\":\"${long_one}\",\"Text1\":\"5.5\",\"Text4\":\"-118\"},\"clicks\":[\"Command1\"]}\n"
  "{\"model\":\"series\",\"fields\":{\"Text9\":\"144\",\"Text2\":\"${long_one}\",\"Text5\":\"2.74\"},\"clicks\":[\"Command1\",\"Command2\"]}\n")
foreach(way table window)
  set(args "")
  if(way STREQUAL "window")
    set(args --window)
  endif()
  execute_process(COMMAND ${DRIVER} ${args} INPUT_FILE ${input}
    OUTPUT_VARIABLE out_${way} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "driver (${way}) exited with ${rc}: ${err}")
  endif()
endforeach()
if(NOT out_table STREQUAL out_window)
  string(SUBSTRING "${out_table}" 0 300 table_start)
  string(SUBSTRING "${out_window}" 0 300 window_start)
  message(FATAL_ERROR "the two ways differ\n  table:  ${table_start}...\n  window: ${window_start}...")
endif()
string(FIND "${out_table}" "\"messages\":[]" no_message)
if(no_message EQUAL -1)
  message(FATAL_ERROR "the long number was not read: ${out_table}")
endif()
message(STATUS "both ways agree")
