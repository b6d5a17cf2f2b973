#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace spruce {

class BasicDrag;
class Level30;

// The bin's lid: it slides 0.75 aside while a piece of trash is held and back when it is let go.
class Level30_BinCover : public engine::Component {
  SPRUCE_COMPONENT(Level30_BinCover, engine::Component)

  std::vector<engine::Ref<BasicDrag>> allItems;
  engine::Ref<Level30> thisLevel;
  float animationDuration = 0.2f;
  std::shared_ptr<engine::AudioClip> moveSound;
  bool isItemPicked = false;
  engine::Vec2 originalPos;

  void fields(engine::Fields& f) override;
  void start() override;
  void onDestroy() override;

  void ItemPicked();
  void ItemReleased();

 private:
  void playMove() const;
  std::vector<
      std::pair<engine::Ref<BasicDrag>, std::pair<engine::Action::Token, engine::Action::Token>>>
      hooks_;
};

}  // namespace spruce
