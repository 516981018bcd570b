# The registry: typed values in .reg files, atomic writes, unreadable files and folders.
add_executable(registry_writer ${CMAKE_CURRENT_LIST_DIR}/registry_writer.cpp)
target_link_libraries(registry_writer PRIVATE platform)
set_target_properties(registry_writer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

qm_add_test(NAME platform_registry
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/registry_test.cpp
  LIBS platform GTest::gtest_main
  ENVIRONMENT "QM_REGISTRY_WRITER=$<TARGET_FILE:registry_writer>")
add_dependencies(platform_registry registry_writer)
