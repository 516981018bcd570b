# Notifications and launcher-entry progress, on a private session bus of their own, started by
# dbus-run-session for this test alone; and the same calls with no session bus at all.
add_executable(app_desktop_bus ${CMAKE_CURRENT_LIST_DIR}/desktop_bus_test.cpp)
target_link_libraries(app_desktop_bus PRIVATE desktopbus Qt6::Test GTest::gtest)
set_target_properties(app_desktop_bus PROPERTIES
  AUTOMOC ON
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_test(NAME app_desktop_bus
  COMMAND dbus-run-session --config-file=${CMAKE_CURRENT_LIST_DIR}/session-bus.conf --
          $<TARGET_FILE:app_desktop_bus> --gtest_filter=-NoSessionBus.*)
add_test(NAME app_desktop_bus_none
  COMMAND app_desktop_bus --gtest_filter=NoSessionBus.*)
set_tests_properties(app_desktop_bus PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
  TIMEOUT 120)
set_tests_properties(app_desktop_bus_none PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DBUS_SESSION_BUS_ADDRESS=unix:path=${CMAKE_BINARY_DIR}/no-such-bus"
  TIMEOUT 120)
