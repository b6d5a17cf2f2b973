/*
 * Runs a step so that what it throws becomes a logged warning and a false result.
 */
#include "game/core/Safely.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace spruce {

bool safely(std::string_view what, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    engine::Log::warning(std::string(what) + " failed: " + e.what());
  } catch (...) {
    // Something thrown outside std::exception carries no what() to log.
    engine::Log::warning(std::string(what) + " failed with an unknown error");
  }
  return false;
}

}  // namespace spruce
