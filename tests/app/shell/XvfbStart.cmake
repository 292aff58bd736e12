# Starts laytime on a real X display (Xvfb through xvfb-run) with an example on the command
# line and checks that its main window reached the screen under Qt's xcb platform with the
# example's caption. A missing xvfb-run, platform plugin or library fails the test.
#
#   cmake -DLAYTIME=... -DEXAMPLE=... -DCAPTION=... -DWORK=... -P XvfbStart.cmake

find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message(FATAL_ERROR "xvfb-run is not installed (scripts/install-deps.sh installs it)")
endif()

# A settings store of the test's own, naming folders as after the first start.
file(REMOVE_RECURSE ${WORK})
set(data ${WORK}/data)
file(MAKE_DIRECTORY ${WORK}/config/Quillmark ${WORK}/runtime ${data}/Template ${data}/Import
     ${data}/Export)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE "${WORK}/config/Quillmark/Laytime Calculation.conf"
     "[General]\nDataPath=${data}\nTemplatePath=${data}/Template\nImportPath=${data}/Import\n"
     "ExportPath=${data}/Export\nDefaultTemplateName=DryCargo\n")

# A copy of its own: the program locks the file it opens, and other tests open the example.
file(COPY ${EXAMPLE} DESTINATION ${data})
get_filename_component(example_name ${EXAMPLE} NAME)

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${WORK}/config XDG_RUNTIME_DIR=${WORK}/runtime
          QT_QPA_PLATFORM=xcb
          ${XVFB_RUN} -a ${LAYTIME} --print-caption ${data}/${example_name}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 90)

if(NOT status EQUAL 0)
  message(FATAL_ERROR "laytime under xvfb-run ended with ${status}\n${output}\n${errors}")
endif()
set(expected "platform: xcb\ncaption: ${CAPTION}\n")
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "expected:\n${expected}\ngot:\n${output}\n${errors}")
endif()
# The settings were written back at the end.
file(READ "${WORK}/config/Quillmark/Laytime Calculation.conf" stored)
if(NOT stored MATCHES "UIScale=1")
  message(FATAL_ERROR "the settings were not written at the end:\n${stored}")
endif()
