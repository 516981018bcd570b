# Shell folders from the registry files, the XDG user folders and the system.
qm_add_test(NAME system_shell_folders
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/shell_folders_test.cpp
  LIBS system GTest::gtest_main)
