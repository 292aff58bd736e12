# The command-line tool runs where no desktop is installed: it must not load Qt Widgets or
# PrintSupport, which belong to the app.
#   cmake -DCLI=... -P CliLinks.cmake
execute_process(COMMAND ldd "${CLI}" RESULT_VARIABLE rc OUTPUT_VARIABLE libraries)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ldd failed with ${rc}")
endif()
if(libraries MATCHES "Qt6Widgets|Qt6PrintSupport")
  message(FATAL_ERROR "laytime-cli loads Qt Widgets or PrintSupport:\n${libraries}")
endif()
if(NOT libraries MATCHES "Qt6Core")
  message(FATAL_ERROR "unexpected ldd output:\n${libraries}")
endif()
