# qm_test_converter: a small scripted program honouring the converter's contract, used by the
# engine's and the process layer's tests.
add_executable(qm_test_converter ${CMAKE_CURRENT_LIST_DIR}/conversion_test_converter.cpp)
set_target_properties(qm_test_converter PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
