# Every target of the fuzz build is instrumented for libFuzzer's coverage and checked by the address
# and undefined-behaviour sanitizers; only the fuzz targets link libFuzzer's main.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "PP_FUZZ needs clang (the fuzz preset uses clang++-19)")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
