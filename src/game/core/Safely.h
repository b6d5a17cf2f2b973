#pragma once
#include <functional>
#include <string_view>

namespace spruce {

// The game's one error policy for a step that must not stop the play (a sound, an analytics
// send, an ad call, a level's handler): runs `step`, and when it throws logs a warning naming
// `what` and the reason, then goes on. Returns whether the step finished.
bool safely(std::string_view what, const std::function<void()>& step);

}  // namespace spruce
