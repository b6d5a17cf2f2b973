# The fuzz build (SPRUCE_FUZZ=ON, clang): everything is compiled with AddressSanitizer,
# UndefinedBehaviorSanitizer (float-cast-overflow too) and libFuzzer's coverage, and the
# targets in tests/fuzz are linked with libFuzzer. Included before the libraries are defined,
# so that the flags reach every source. A compiler without libFuzzer skips the targets.
option(SPRUCE_FUZZ "Build the libFuzzer targets in tests/fuzz (needs clang)" OFF)
if(SPRUCE_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
  check_cxx_source_compiles(
    "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }"
    SPRUCE_HAS_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  if(SPRUCE_HAS_LIBFUZZER)
    add_compile_options(-O1 -fno-omit-frame-pointer -Wno-error
      -fsanitize=address,undefined,float-cast-overflow,fuzzer-no-link -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  else()
    message(WARNING "Fuzz targets skipped: ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} "
                    "cannot link with -fsanitize=fuzzer (clang and its runtime are needed)")
    set(SPRUCE_FUZZ OFF)
  endif()
endif()
