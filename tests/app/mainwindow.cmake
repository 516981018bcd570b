# The main window: pure parts, the window driven through the real converter, and the real
# program started twice.
qm_add_test(NAME app_units
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/units_test.cpp
  LIBS app GTest::gtest_main)

# Closing the window ends every converter process by name: kept apart from other converters.
# It runs on a private session bus of its own (dbus-run-session), where the test plays the
# desktop's notification service and dock.
add_executable(app_mainwindow ${CMAKE_CURRENT_LIST_DIR}/mainwindow_test.cpp)
target_link_libraries(app_mainwindow PRIVATE app Qt6::Test Qt6::DBus)
set_target_properties(app_mainwindow PROPERTIES
  AUTOMOC ON
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(app_mainwindow RIVe10141 qm_test_converter)
add_test(NAME app_mainwindow
  COMMAND dbus-run-session --config-file=${CMAKE_CURRENT_LIST_DIR}/session-bus.conf --
          $<TARGET_FILE:app_mainwindow>)
set_tests_properties(app_mainwindow PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QM_BUILD_BIN=${CMAKE_BINARY_DIR}/bin;QM_TEST_CONVERTER=$<TARGET_FILE:qm_test_converter>"
  TIMEOUT 600
  RESOURCE_LOCK converter_processes)

qm_add_test(NAME app_single_instance
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/single_instance_test.cpp
  LIBS platform appstate GTest::gtest_main
  CONVERTER)
add_dependencies(app_single_instance quillmotion RIVe10141)
