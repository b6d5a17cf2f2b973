#pragma once
// A bin (or a bin's cover) that slides aside while an item it serves is held, so the item can be
// dropped in, and slides back after the release. Each level names the distance and its own
// class (Level29_Bin slides by 1.2, level 30's cover by 0.75).
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace spruce {

class BasicDrag;

class SlideAsideBin : public engine::Component {
  SPRUCE_COMPONENT(SlideAsideBin, engine::Component)

  std::vector<engine::Ref<BasicDrag>> allItems;  // the items it serves; unset entries skipped
  float animationDuration = 0.2f;                // seconds, each way, ease Linear
  std::shared_ptr<engine::AudioClip> moveSound;  // optional, effect source 2, each way
  bool isItemPicked = false;
  engine::Vec2 originalPos;  // its local position at start

  void fields(engine::Fields& f) override;
  void start() override;
  void onDestroy() override;

  // The first press of a served item until a release: aside to local x = start x - slideBy().
  void ItemPicked();
  // Only after a pick: back to the start x after backDelay().
  void ItemReleased();

 protected:
  virtual float slideBy() const = 0;
  virtual float backDelay() const { return 0.3f; }

 private:
  void playMoveSound() const;
  struct Hook {
    engine::Ref<BasicDrag> item;
    engine::Action::Token down, up;
  };
  std::vector<Hook> hooks_;
};

}  // namespace spruce
