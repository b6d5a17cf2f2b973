#pragma once
#include <deque>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

// Reference pixels: the 1080 × 1920 portrait screen, origin top-left, y down. The desktop app
// and the headless scripts both speak them; cameras convert them to world points.
constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;

struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type = Type::Move;
  Vec2 position;  // reference pixels
  int id = 0;     // finger; 0 is the primary pointer
};

// The pointer state of the frame. Events are applied at frame start, at most one down or up of
// the primary pointer per frame (the rest wait for the next frame). A second finger is counted
// in touchCount and otherwise ignored.
class Input : public System {
 public:
  static Input& get();  // of the current world (installed on first use)

  void queue(const PointerEvent& e) { queue_.push_back(e); }
  void beginFrame() override;

  bool pressedThisFrame() const { return pressed_; }
  bool releasedThisFrame() const { return released_; }
  bool held() const { return held_; }
  Vec2 position() const { return position_; }  // reference pixels
  int touchCount() const { return touchCount_; }
  bool multiTouchEnabled = false;
  bool pendingEvents() const { return !queue_.empty(); }
  // Takes the queued events without applying them (a suspended loop's ad card reads them).
  std::deque<PointerEvent> takeQueued() { return std::exchange(queue_, {}); }

 private:
  std::deque<PointerEvent> queue_;
  bool pressed_ = false, released_ = false, held_ = false;
  bool secondDown_ = false;
  Vec2 position_{kReferenceWidth / 2, kReferenceHeight / 2};
  int touchCount_ = 0;
};

}  // namespace engine
