# laytime_add_test(NAME SOURCES... LIBS... [PROPERTIES...]): one GoogleTest executable, its cases
# run by ctest; PROPERTIES are further test properties of every case (fixtures, say), given before
# the environment because the discovery flattens a list value into the properties after it.
find_package(GTest REQUIRED)
include(GoogleTest)

function(laytime_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES ${ARG_PROPERTIES}
                       ENVIRONMENT "TZ=UTC;LC_ALL=C")
endfunction()

# laytime_add_qt_test(NAME SOURCES... LIBS...): one QtTest executable run by ctest on the
# offscreen platform, with time zone and locale pinned. A crash ends the test at once instead of
# attaching a debugger for a stack dump, which can hang where tracing is restricted.
function(laytime_add_qt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name} -platform offscreen)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "TZ=UTC;LC_ALL=C;QT_QPA_PLATFORM=offscreen;QTEST_DISABLE_STACK_DUMP=1")
endfunction()
