# The same windows as the main window runs them after the program has started.
qm_add_test(NAME update_start_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HttpTestServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartSequenceTest.cpp
  LIBS app GTest::gtest Qt6::Test)
