qm_add_test(NAME engine_progress
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/progress_tracker_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/progress_chunking_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/progress_incremental_test.cpp
  LIBS engine GTest::gtest_main)
