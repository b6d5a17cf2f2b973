#pragma once
// Level 32, lipstick: the player makes a lipstick in five stages, fourteen steps in all. Each
// stage is a component on its own stage object (Level32_Step1 ... Level32_Step5) that sends its
// own step events and, when finished, slides away while the next stage slides in. The level
// class runs the common start, offers the heart and shine effects and completes the level.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/kit/LevelBase.h"

namespace spruce {

class Level32 : public LevelBase {
  SPRUCE_COMPONENT(Level32, LevelBase)

  static inline engine::Ref<Level32> instance;

  std::string themeWord() const override { return "Lipstick"; }
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
};

// What every stage shares: its step events and hints, its sounds (effect source 2) and the
// stage change.
class Level32Stage : public engine::Component {
  SPRUCE_COMPONENT(Level32Stage, engine::Component)

 public:
  // The next stage is switched on and slides to local x 0 over 1 s while this stage's object
  // slides to local x -15 over 1 s and is switched off when it gets there.
  void changeStage(const engine::Ref<engine::GameObject>& next);

 protected:
  // "Lipstick_Step" + number + "_Comp".
  static void sendStep(int number);
  static void setHint(int n);
  // A clip on effect source 2 after `delay` seconds; nothing without a clip.
  static void sfx(const std::shared_ptr<engine::AudioClip>& clip, float delay = 0);
  static Level32* level();
};

}  // namespace spruce
