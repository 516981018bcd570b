qm_add_test(NAME text_pattern_matcher
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/pattern_matcher_test.cpp
  LIBS text GTest::gtest_main)
