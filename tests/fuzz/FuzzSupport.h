#pragma once
// What the fuzz targets share: a quiet engine log, a scratch folder in memory for the files a
// reader writes, and a way to stop loudly when a reader breaks its promise.
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace spruce::fuzz {

// Called once from LLVMFuzzerInitialize: no window or sound device, no log echo.
inline void setUp() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Log::setEcho(false);
}

// A folder of this process's own, emptied for each input (in memory where the system has it,
// so that the writes every reader makes cost little).
inline std::string freshDir() {
  namespace fs = std::filesystem;
  static const std::string dir = [] {
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return (base / ("spruce-fuzz-" + std::to_string(getpid()))).string();
  }();
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  return dir;
}

// A broken promise of a reader: says what and aborts, so libFuzzer keeps the input.
[[noreturn]] inline void fail(std::string_view what) {
  std::fprintf(stderr, "fuzz: %.*s\n", int(what.size()), what.data());
  std::abort();
}

inline std::string text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace spruce::fuzz
