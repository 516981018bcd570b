# The settings panel's lists, item by item, and the option each item brings. The window is
# made but never shown and starts no converter.
qm_add_test(NAME app_settings_panel
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/settings_panel_test.cpp
  LIBS app GTest::gtest)
add_dependencies(app_settings_panel RIVe10141)
