# bench_update_check: the update check against a server on 127.0.0.1 answering a 64 KiB body
# of digits, beside the cost of the version pattern on such a text.
find_package(benchmark REQUIRED)
add_executable(bench_update_check
  ${CMAKE_CURRENT_LIST_DIR}/update_check_bench.cpp
  ${CMAKE_SOURCE_DIR}/tests/update/HttpTestServer.cpp)
target_link_libraries(bench_update_check PRIVATE update Qt6::Network benchmark::benchmark)
