#pragma once
// Level 22, candy jar: the player unscrews the jar's lid by swiping it to the right again and
// again, then drags the jar, which tips over while held, so that its candies pour out into the
// bowl below. Every candy that reaches the bowl counts; the last one completes the level.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/LevelBase.h"

namespace engine {
class Animator;
}

namespace spruce {

class BasicDrag;

class Level22 : public LevelBase {
  SPRUCE_COMPONENT(Level22, LevelBase)

  static inline engine::Ref<Level22> instance;

  // AllClips: 0 the step-completion sound (source 0).
  engine::Ref<engine::Animator> CapAnimator;         // the lid's unscrew animation
  engine::Ref<engine::Transform> Cap;                // the lid, thrown away after step 1
  engine::Ref<engine::GameObject> DetectRightSwipe;  // the swipe area of step 1
  engine::Ref<engine::GameObject> DropCandy;         // carries the DropCandy component
  engine::Ref<BasicDrag> JarDrag;                    // the jar, draggable in step 2
  engine::Ref<engine::GameObject> CandyDestroyCol;   // the bowl that takes the candies
  bool isStep1Done = false;
  bool isStep2Done = false;

  std::string themeWord() const override { return "Candy"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;

  // The lid is off.
  void Step1Done();
  // Every candy is in the bowl.
  void Step2Done();
  void StepCompletionSFX();

 private:
  engine::Routine begin();
  engine::Routine wiggleJar();
  void validateBowl(std::vector<std::string>& problems) const;
};

}  // namespace spruce
