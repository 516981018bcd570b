find_package(benchmark REQUIRED)
# bench_progress: the progress tracker per chunk, on the real converter's output and on 10 MB
# of output without a duration, against the rebuild-and-search rules it replaced.
add_executable(bench_progress ${CMAKE_CURRENT_LIST_DIR}/progress_bench.cpp)
target_link_libraries(bench_progress PRIVATE engine benchmark::benchmark)
target_compile_definitions(bench_progress PRIVATE QM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
