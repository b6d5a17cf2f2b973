#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace spruce {

class BasicDrag;
class PaintDragNew;
class Lvl12TapPainter;

// Base of the level classes Level1 … Level34: the template data the game manager reads.
class LevelData : public engine::Component {
  SPRUCE_COMPONENT(LevelData, engine::Component)

  int levelTime = 120;  // seconds, when the remote timer list has no entry
  std::shared_ptr<engine::Sprite> CompleteIcon;
  std::shared_ptr<engine::Sprite> FailIcon;
  std::vector<std::shared_ptr<engine::Sprite>> HintSprites;
  // The level's own sources: muted while paused, disabled on complete, fail and time-out.
  std::vector<engine::Ref<engine::AudioSource>> DisableSfxOnCompleteFail;
  std::vector<engine::Ref<BasicDrag>> AllDrags;
  std::vector<engine::Ref<PaintDragNew>> AllDrags2;
  std::vector<engine::Ref<Lvl12TapPainter>> AllDrags3;

  void fields(engine::Fields& f) override;
};

}  // namespace spruce
