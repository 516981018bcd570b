# The file layer: whole reads and writes, renames that never replace, files that get their name
# only when complete, folders of paths, the scope guard.
qm_add_test(NAME platform_files
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/files_test.cpp
  LIBS platform_posix GTest::gtest_main)
