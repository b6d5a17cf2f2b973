#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/ContactSound.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class EraseProgress;
class Level29;
class PaintDragNew;
class RubsheetManager;

// Peels one vegetable on the cutting board: when its board form appears, the shared peeler is
// handed this vegetable's skin as a scrub-off surface; rubbing it off to the peeler's limit
// peels the vegetable, and the peeler goes back to the level's spare surface, re-armed 1 s
// later for the next vegetable.
class Lvl29FadeItem : public engine::Component {
  SPRUCE_COMPONENT(Lvl29FadeItem, engine::Component)

  engine::Ref<Level29> thisLevel;
  engine::Ref<PaintDragNew> pealerTool;         // whose contact is watched
  engine::Ref<PaintDragNew> Tool;               // the peeler driven for this vegetable
  engine::Ref<engine::SpriteRenderer> dustImg;  // the skin: the surface's display and picture
  engine::Ref<engine::GameObject> bgSprite;     // hidden 1 s after start
  engine::Ref<engine::SpriteRenderer> pealImg;  // the peeled flesh, faded in 1 s after start
  std::shared_ptr<engine::AudioClip> pealerSfx;
  engine::Ref<RubsheetManager> PaintManager;
  engine::Ref<EraseProgress> eraseProgress;
  engine::Vec2 BrushScale{1, 1};
  bool isFading = false;
  engine::Tween fadeTween;
  bool fadeCompleted = false;  // peeled
  float nextPealerSfxTime = 0;
  bool isDone = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onDestroy() override;
  void onTriggerStay2D(engine::Collider2D& other) override;

  void EnableRemoving();
  void DisableRemoving();
  void CompletePealing();
  void StopFade();

 private:
  Level29* level() const;
  kit::ContactSound contact_;
  bool limitFadeStarted_ = false;
  engine::Action::Token down_ = 0, up_ = 0, complete_ = 0;
};

}  // namespace spruce
