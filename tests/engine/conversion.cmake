# The conversion engine: converter contract, console runner and conversion worker, run against
# a small scripted converter of our own.
if(NOT TARGET qm_test_converter)
  add_executable(qm_test_converter ${CMAKE_CURRENT_LIST_DIR}/conversion_test_converter.cpp)
  set_target_properties(qm_test_converter PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endif()

qm_add_test(NAME engine_conversion
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/conversion_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/conversion_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/contract_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/console_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/conversion_tests.cpp
  LIBS engine Qt6::Core Qt6::Test GTest::gtest
  ENVIRONMENT "QM_TEST_CONVERTER=$<TARGET_FILE:qm_test_converter>")
add_dependencies(engine_conversion qm_test_converter)
