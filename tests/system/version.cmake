# Windows version detection over a kernel that reports chosen exports and version records.
qm_add_test(NAME system_version
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/windows_version_test.cpp
  LIBS system GTest::gtest_main)
