qm_add_test(NAME update_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HttpTestServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpdateCheckTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NoticeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WelcomeTest.cpp
  LIBS update_ui GTest::gtest Qt6::Test)
set_target_properties(update_test PROPERTIES AUTOMOC ON)

