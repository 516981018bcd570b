# The windows on a private Xvfb, as a window manager would see them. The group starts windows
# and a converter, so it keeps apart from groups that end converters by name.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
qm_add_test(NAME app_window_look
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_look_test.cpp
  LIBS app Qt6::Test PkgConfig::XCB
  CONVERTER)
set_target_properties(app_window_look PROPERTIES AUTOMOC ON)
add_dependencies(app_window_look RIVe10141)
