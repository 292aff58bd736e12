# Runs laytime-cli as a user does and checks its exit status and error text.
#   CASE=usage           bad arguments exit 2 with the usage text on stderr
#   CASE=damaged         a file with a flipped byte exits 3 with the file layer's checksum message
#   CASE=failed-writes   every kind of output that cannot be written completely (a file-size
#                        limit) exits 3 naming the file and the reason, and the previous file
#                        stays byte for byte
#   CASE=full-stdout     results that the standard output cannot take exit 3
#   CASE=refused-reads   a device, a pipe and a folder are refused at once with exit 3
#   CASE=output-is-input an output that is the input, under any name, is a usage error
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Fails unless `text` contains `part`.
function(expect_in text part)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${part}\" in: ${text}")
  endif()
endfunction()

# Makes ${WORK}/voyage.ZQL from the example.
function(make_voyage)
  execute_process(COMMAND "${CLI}" make "${EXAMPLE}" -o "${WORK}/voyage.ZQL" --defaults --quiet
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "make failed with ${rc}")
  endif()
endfunction()

# Runs the tool under a file-size limit of 0 with SIGXFSZ ignored: every write to a file fails.
# `output` holds a previous content before and must hold it after; the folder must hold no
# more files than before.
function(expect_failed_write output)
  file(WRITE "${output}" "previous content\n")
  get_filename_component(folder "${output}" DIRECTORY)
  file(GLOB before LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
  execute_process(COMMAND sh -c "ulimit -f 0 && trap '' XFSZ && exec \"$@\"" sh "${CLI}" ${ARGN}
                          --defaults --quiet
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 60)
  if(NOT rc EQUAL 3)
    message(FATAL_ERROR "${ARGN}: expected exit status 3, got ${rc}: ${err}")
  endif()
  expect_in("${err}" "${output}: File too large")
  if(err MATCHES "QPainter")
    message(FATAL_ERROR "${ARGN}: Qt's own message reached the user: ${err}")
  endif()
  file(READ "${output}" after)
  if(NOT after STREQUAL "previous content\n")
    message(FATAL_ERROR "${ARGN}: the previous file was changed: ${after}")
  endif()
  file(GLOB now LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
  if(NOT now STREQUAL before)
    message(FATAL_ERROR "${ARGN}: left behind: ${now}")
  endif()
endfunction()

if(CASE STREQUAL "usage")
  execute_process(COMMAND "${CLI}" calc --no-such-option
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "expected exit status 2, got ${rc}")
  endif()
  if(NOT err MATCHES "unknown option --no-such-option" OR NOT err MATCHES "Usage: laytime-cli")
    message(FATAL_ERROR "no usage text on stderr: ${err}")
  endif()
elseif(CASE STREQUAL "damaged")
  execute_process(COMMAND "${CLI}" make "${EXAMPLE}" -o "${WORK}/voyage.ZQL" --defaults
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "make failed with ${rc}")
  endif()
  # Overwrite the first byte of the body (the low byte of a string length, never 0xFF here):
  # the checksum over the file no longer matches.
  file(COPY_FILE "${WORK}/voyage.ZQL" "${WORK}/damaged.ZQL")
  execute_process(COMMAND sh -c "printf '\\377' | dd of='${WORK}/damaged.ZQL' bs=1 seek=18 conv=notrunc 2>/dev/null"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "could not damage the file")
  endif()
  execute_process(COMMAND "${CLI}" dump "${WORK}/damaged.ZQL" --defaults --quiet
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 3)
    message(FATAL_ERROR "expected exit status 3, got ${rc}: ${err}")
  endif()
  set(expected "file CRC checksum error. ${WORK}/damaged.ZQL is corrupt or has been damaged during a transfer")
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "unexpected message: ${err}")
  endif()
elseif(CASE STREQUAL "failed-writes")
  make_voyage()
  set(voyage "${WORK}/voyage.ZQL")
  file(MAKE_DIRECTORY "${WORK}/out")
  expect_failed_write("${WORK}/out/made.ZQL" make "${EXAMPLE}" -o "${WORK}/out/made.ZQL")
  expect_failed_write("${WORK}/out/made.ZQA" make "${EXAMPLE}" -o "${WORK}/out/made.ZQA")
  expect_failed_write("${WORK}/out/result.pdf" report "${voyage}" --pdf "${WORK}/out/result.pdf")
  expect_failed_write("${WORK}/out/result.rtf" report "${voyage}" --rtf "${WORK}/out/result.rtf")
  expect_failed_write("${WORK}/out/result.txt" report "${voyage}" --text "${WORK}/out/result.txt")
  expect_failed_write("${WORK}/out/list.TXT" result-list "${WORK}" -o "${WORK}/out/list.TXT")
  file(WRITE "${WORK}/list.TXT" "; list\r\n${voyage};  -3517.030\r\n")
  expect_failed_write("${WORK}/out/LAY7OK.TXT" compare "${WORK}/list.TXT" --folder "${WORK}/out")
  # A list whose only file is gone has an empty OK file, which even the limit lets through, and
  # an error file that cannot be written.
  file(WRITE "${WORK}/gone-list.TXT" "; list\r\n${WORK}/gone.ZQL;  1.000\r\n")
  expect_failed_write("${WORK}/out/LAY7ERROR.TXT" compare "${WORK}/gone-list.TXT" --folder
                      "${WORK}/out")
  # The statement of facts of a one-port document.
  file(READ "${EXAMPLE}" document)
  string(JSON document REMOVE "${document}" ports 1)
  file(WRITE "${WORK}/one-port.json" "${document}")
  expect_failed_write("${WORK}/out/made.ZQS" make "${WORK}/one-port.json" -o "${WORK}/out/made.ZQS")
  # A PDF into a device that cannot take it is a failure, not a cut file.
  execute_process(COMMAND "${CLI}" report "${voyage}" --pdf /dev/full --defaults --quiet
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 3 OR err MATCHES "QPainter")
    message(FATAL_ERROR "report --pdf /dev/full: exit status ${rc}: ${err}")
  endif()
  expect_in("${err}" "Report module cannot create /dev/full: No space left on device")
elseif(CASE STREQUAL "full-stdout")
  make_voyage()
  foreach(command "dump;${WORK}/voyage.ZQL" "calc;${WORK}/voyage.ZQL"
                  "calc;${WORK}/voyage.ZQL;--json" "report;${WORK}/voyage.ZQL;--text;-")
    execute_process(COMMAND sh -c "exec \"$@\" > /dev/full" sh "${CLI}" ${command}
                            --defaults --quiet
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 3)
      message(FATAL_ERROR "${command} > /dev/full: expected exit status 3, got ${rc}: ${err}")
    endif()
    expect_in("${err}" "Unable to write standard output: No space left on device")
  endforeach()
  # The same report goes to the standard output when it can take it.
  execute_process(COMMAND "${CLI}" report "${WORK}/voyage.ZQL" --text - --defaults --quiet
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "report --text -: exit status ${rc}: ${err}")
  endif()
  expect_in("${out}" "Time allowed:")
  if(EXISTS "${WORK}/-")
    message(FATAL_ERROR "report --text - wrote a file named -")
  endif()
elseif(CASE STREQUAL "refused-reads")
  file(MAKE_DIRECTORY "${WORK}/folder.ZQL")
  execute_process(COMMAND mkfifo "${WORK}/pipe.ZQL" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "mkfifo failed")
  endif()
  foreach(input "/dev/zero;a device" "${WORK}/pipe.ZQL;a pipe" "${WORK}/folder.ZQL;a folder")
    list(GET input 0 path)
    list(GET input 1 kind)
    foreach(command calc dump)
      execute_process(COMMAND "${CLI}" ${command} "${path}" --defaults --quiet
                      RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 10)
      if(NOT rc EQUAL 3)
        message(FATAL_ERROR "${command} ${path}: expected exit status 3, got ${rc}: ${err}")
      endif()
      expect_in("${err}" "Unable to read ${path}: it is ${kind}, not a file")
    endforeach()
  endforeach()
  # The JSON of make is read within the same bounds.
  execute_process(COMMAND "${CLI}" make /dev/zero -o "${WORK}/made.ZQL" --defaults --quiet
                  RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 10)
  if(NOT rc EQUAL 3 OR EXISTS "${WORK}/made.ZQL")
    message(FATAL_ERROR "make /dev/zero: exit status ${rc}: ${err}")
  endif()
elseif(CASE STREQUAL "output-is-input")
  file(READ "${EXAMPLE}" document)
  file(MAKE_DIRECTORY "${WORK}/sub")
  file(WRITE "${WORK}/voyage.json" "${document}")
  file(CREATE_LINK "${WORK}/voyage.json" "${WORK}/link.json" SYMBOLIC)
  file(CREATE_LINK "${WORK}/voyage.json" "${WORK}/hard.json")
  foreach(output "${WORK}/voyage.json" "${WORK}/sub/../voyage.json" "${WORK}/link.json"
                 "${WORK}/hard.json")
    execute_process(COMMAND "${CLI}" make "${WORK}/voyage.json" -o "${output}" --defaults --quiet
                    RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 2)
      message(FATAL_ERROR "make -o ${output}: expected exit status 2, got ${rc}: ${err}")
    endif()
    expect_in("${err}" "the output ${output} is the input ${WORK}/voyage.json; nothing was written")
    file(READ "${WORK}/voyage.json" after)
    if(NOT after STREQUAL document OR NOT IS_SYMLINK "${WORK}/link.json")
      message(FATAL_ERROR "make -o ${output} changed the input")
    endif()
  endforeach()
  # The report of a calculation is never written over the calculation.
  make_voyage()
  file(READ "${WORK}/voyage.ZQL" calculation HEX)
  execute_process(COMMAND "${CLI}" report "${WORK}/voyage.ZQL" --pdf "${WORK}/sub/../voyage.ZQL"
                          --defaults --quiet
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  file(READ "${WORK}/voyage.ZQL" after HEX)
  if(NOT rc EQUAL 2 OR NOT after STREQUAL calculation)
    message(FATAL_ERROR "report over its input: exit status ${rc}: ${err}")
  endif()
else()
  message(FATAL_ERROR "unknown CASE ${CASE}")
endif()
