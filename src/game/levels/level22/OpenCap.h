#pragma once
#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class AudioSource;
class AudioClip;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class BasicDrag;
class Level22;

// The swipe area over level 22's lid. Swiping it to the right plays the lid's unscrew
// animation: every 0.3 s a check lets the animation run on (at speed 0.8) if the area moved
// right by more than `swipeThreshold` since the last check, and stops it otherwise. The
// animation never runs backwards; once it has played through, the next press or successful
// check takes the lid off. While it runs the lid's two pictures swap, and the phone pulses.
class OpenCap : public engine::Component {
  SPRUCE_COMPONENT(OpenCap, engine::Component)

  static constexpr float kRunSpeed = 0.8f;
  static constexpr double kCheckEvery = 0.3;
  static constexpr double kSwapEvery = 0.05;

  engine::Ref<Level22> ThisLevel;
  engine::Ref<BasicDrag> parentDrag;
  engine::Ref<engine::Animator> thisAnimator;
  float swipeThreshold = 0.5f;  // world units per check
  engine::Ref<engine::AudioSource> JarSwipeSource;
  std::shared_ptr<engine::AudioClip> LastOpenClip;
  engine::Ref<engine::SpriteRenderer> Cap;
  std::shared_ptr<engine::Sprite> Cap1, Cap2;
  engine::Vec3 oldPos;
  bool isDone = false;
  bool firstTime = true;
  // The animator's state at the last check.
  struct StateInfo {
    std::string name;
    float normalizedTime = 0;
  } stateInfo;
  engine::RoutineHandle capCo;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void MouseDownCall();
  void MouseUpCall();
  void CompleteCalled();

 private:
  engine::Routine swapCap();
  engine::Routine watchSwipe();
  // Lets the animation run on; true when it has played through.
  bool runOn();
  void swapSprite();
  void vibrate(bool on) const;
  engine::Action::Token downToken_ = 0, upToken_ = 0;
};

}  // namespace spruce
