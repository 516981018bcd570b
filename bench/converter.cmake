# bench_converter: RIVe10141.exe against the ffmpeg tool on the same 720p and 360p clips with
# the same options, interleaved; prints the wall-time ratio and each output's PSNR.
add_custom_target(bench_converter
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/converter_bench.sh $<TARGET_FILE:RIVe10141>
  DEPENDS RIVe10141
  USES_TERMINAL
  COMMENT "Converter against the ffmpeg tool")
