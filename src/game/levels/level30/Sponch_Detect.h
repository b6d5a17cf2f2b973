#pragma once
#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class BasicDrag;
class HeldEffects;
class Level30;

// The sponge: its scrubbing sound while it is held (a held effect, so the game's end of a hold
// silences it too), and, let go in the rinse step, it is put down for good with its foam fading.
class Sponch_Detect : public engine::Component {
  SPRUCE_COMPONENT(Sponch_Detect, engine::Component)

  engine::Ref<Level30> thisLevel;
  engine::Ref<BasicDrag> parentTool;
  engine::Ref<engine::SpriteRenderer> foamSprite, mainSprite;
  engine::Ref<engine::AudioSource> toolSfx;

  void fields(engine::Fields& f) override;
  void start() override;
  void onDisable() override;

  void OnToolPick();
  void HideFoam();

 private:
  std::shared_ptr<HeldEffects> sound_;
  engine::Action::Token hideToken_ = 0;
};

}  // namespace spruce
