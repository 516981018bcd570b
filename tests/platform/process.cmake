# Child processes: console argument splitting and quoting, spawning, descriptors and reaping.
qm_add_test(NAME platform_process
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/process_tests.cpp
  LIBS platform GTest::gtest_main
  ENVIRONMENT "QM_TEST_CONVERTER=$<TARGET_FILE:qm_test_converter>")
add_dependencies(platform_process qm_test_converter)
