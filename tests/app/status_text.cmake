# The status panel's progress text with the time left.
qm_add_test(NAME app_status_text
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/status_text_test.cpp
  LIBS app GTest::gtest)
