# The conversion engine: converter contract, console runner and conversion worker, run against
# a small scripted converter of our own. Its copies run under the converter's own name, so
# the group keeps apart from tests that end converters by name.
qm_add_test(NAME engine_conversion
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/conversion_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/conversion_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/contract_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/console_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/conversion_tests.cpp
  LIBS engine Qt6::Core Qt6::Test GTest::gtest
  ENVIRONMENT "QM_TEST_CONVERTER=$<TARGET_FILE:qm_test_converter>"
  CONVERTER)
add_dependencies(engine_conversion qm_test_converter)
