#include "game/levels/level30/Level30_BinCover.h"

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level30/Level30.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level30_BinCover, m("ItemPicked", &Level30_BinCover::ItemPicked);
                m("ItemReleased", &Level30_BinCover::ItemReleased);)

namespace {
constexpr float kSlide = 0.75f;
constexpr float kBackDelay = 0.3f;
}  // namespace

void Level30_BinCover::fields(Fields& f) {
  Super::fields(f);
  f("allItems", allItems);
  f("thisLevel", thisLevel);
  f("animationDuration", animationDuration);
  f("moveSound", moveSound);
}

void Level30_BinCover::start() {
  Vec3 p = transform().localPosition();
  originalPos = {p.x, p.y};
  Ref<Level30_BinCover> self = this;
  for (auto& item : allItems) {
    BasicDrag* d = item.get();
    if (!d) continue;
    auto down = d->OnMouseDownEvent.add([self] {
      if (Level30_BinCover* c = self.get()) c->ItemPicked();
    });
    auto up = d->OnMouseUpEvent.add([self] {
      if (Level30_BinCover* c = self.get()) c->ItemReleased();
    });
    hooks_.push_back({item, {down, up}});
  }
}

void Level30_BinCover::onDestroy() {
  for (auto& [item, tokens] : hooks_)
    if (BasicDrag* d = item.get()) {
      d->OnMouseDownEvent.remove(tokens.first);
      d->OnMouseUpEvent.remove(tokens.second);
    }
  hooks_.clear();
}

void Level30_BinCover::ItemPicked() {
  if (isItemPicked) return;
  isItemPicked = true;
  Tweens::kill(&transform());
  Tweens::localMoveX(&transform(), originalPos.x - kSlide, animationDuration).setEase(Ease::Linear);
  playMove();
}

void Level30_BinCover::ItemReleased() {
  if (!isItemPicked) return;
  isItemPicked = false;
  Tweens::localMoveX(&transform(), originalPos.x, animationDuration)
      .setEase(Ease::Linear)
      .setDelay(kBackDelay);
  playMove();
}

void Level30_BinCover::playMove() const {
  if (!moveSound) return;
  kit::safely("bin lid sound", [clip = moveSound] {
    if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, clip, 0);
  });
}

}  // namespace spruce
