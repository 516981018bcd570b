# Ending running processes by image name.
qm_add_test(NAME system_process_terminator
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/process_terminator_test.cpp
  LIBS system GTest::gtest_main)
