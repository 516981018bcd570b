# bench_registry: opening a settings file of 40,000 and 200,000 values, as the main window does
# when it reads the welcome switch.
find_package(benchmark REQUIRED)
add_executable(bench_registry ${CMAKE_CURRENT_LIST_DIR}/registry_bench.cpp)
target_link_libraries(bench_registry PRIVATE platform benchmark::benchmark)
set_target_properties(bench_registry PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
