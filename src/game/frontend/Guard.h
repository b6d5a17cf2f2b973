#pragma once
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace spruce {

// Runs f; a failure (an exception) is logged as a warning naming `what` and goes no further.
// The front end wraps its calls into ads, analytics, sound and the remote order this way.
template <class F>
void guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    engine::Log::warning(std::string(what) + " failed: " + e.what());
  } catch (...) {
    engine::Log::warning(std::string(what) + " failed");
  }
}

}  // namespace spruce
