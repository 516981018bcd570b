# Child processes: console argument splitting and quoting, spawning, descriptors and reaping.
if(NOT TARGET qm_test_converter)
  add_executable(qm_test_converter ${CMAKE_CURRENT_LIST_DIR}/../engine/conversion_test_converter.cpp)
  set_target_properties(qm_test_converter PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endif()

qm_add_test(NAME platform_process
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/process_tests.cpp
  LIBS platform GTest::gtest_main
  ENVIRONMENT "QM_TEST_CONVERTER=$<TARGET_FILE:qm_test_converter>")
add_dependencies(platform_process qm_test_converter)
