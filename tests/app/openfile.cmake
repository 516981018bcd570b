# A video handed to the main window from the command line or by a drop, and the Open dialog's
# web formats through the real converter.
qm_add_test(NAME app_open_file
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/openfile_test.cpp
  LIBS app Qt6::Test
  CONVERTER)
set_target_properties(app_open_file PROPERTIES AUTOMOC ON)
add_dependencies(app_open_file RIVe10141)
