# The converter program on generated clips in every input format, and on hard inputs and
# options made in each test; needs the ffmpeg and ffprobe tools to make and inspect the media.
qm_add_test(NAME converter_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ConverterTest.cpp
  LIBS GTest::gtest_main)
add_dependencies(converter_test RIVe10141)
qm_add_test(NAME converter_hard_inputs_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HardInputsTest.cpp
  LIBS GTest::gtest_main)
add_dependencies(converter_hard_inputs_test RIVe10141)
