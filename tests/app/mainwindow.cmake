# The main window: pure parts, the window driven through the real converter, and the real
# program started twice.
qm_add_test(NAME app_units
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/units_test.cpp
  LIBS app GTest::gtest_main)

# Closing the window ends every converter process by name: kept apart from other converters.
qm_add_test(NAME app_mainwindow
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow_test.cpp
  LIBS app Qt6::Test
  CONVERTER)
set_target_properties(app_mainwindow PROPERTIES AUTOMOC ON)
add_dependencies(app_mainwindow RIVe10141)

qm_add_test(NAME app_single_instance
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/single_instance_test.cpp
  LIBS platform appstate GTest::gtest_main
  CONVERTER)
add_dependencies(app_single_instance quillmotion RIVe10141)
