qm_add_test(NAME engine_time_left
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/time_left_test.cpp
  LIBS engine GTest::gtest_main)
