/*
 * Answers the held scraper's first contact with two tween chains that run side by side: one moves
 * the ice and switches it off, the other grows the puddle and then calls melted(), which reports
 * to the level and fades the puddle. isDone guards the entry to both. The callbacks hold Ref
 * handles and test them, since an object may be gone before its tween ends.
 */
#include "game/levels/level33/Level33_Ice.h"

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level33/Level33.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level33_Ice)

namespace {
constexpr float kShiver = 0.05f, kShiverTime = 0.1f;
constexpr int kShiverLoops = 5;
constexpr float kFallToY = -8.5f, kFallTime = 0.5f;
constexpr float kPuddleGrowTime = 0.25f, kPuddleFadeTime = 0.25f, kPuddleFadeDelay = 0.75f;
}  // namespace

void Level33_Ice::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("scraper", scraper);
  f("iceMelt", iceMelt);
  f("isDone", isDone);
  f("hitsfx", hitsfx);
}

void Level33_Ice::validate(std::vector<std::string>& problems) const {
  if (!scraper) problems.push_back("scraper is not set");
}

void Level33_Ice::onTriggerEnter2D(Collider2D& other) {
  if (isDone || !scraper || &other.gameObject() != scraper.get()) return;
  // Only the scraper in the player's hand knocks (not while it slides in or goes home).
  if (auto* d = scraper->getComponent<BasicDrag>(); d && !d->isDragging) return;
  // Set before the tweens start, so a contact during the shiver or the fall returns at the top and
  // the level counts this ice once.
  isDone = true;
  if (hitsfx)
    kit::safely("ice sound", [this] {
      if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, hitsfx, 0);
    });
  Transform* t = &transform();
  Ref<GameObject> self = &gameObject();
  Tweens::kill(t);
  Tweens::localMoveY(t, kShiver, kShiverTime)
      .setRelative()
      .setLoops(kShiverLoops, LoopType::Yoyo)
      .onComplete([self, t] {
        if (!self) return;
        // The shiver is relative to the current height, but this target is an absolute local y, so
        // the ice ends at -8.5 in its parent's space wherever it started.
        Tweens::localMoveY(t, kFallToY, kFallTime).setEase(Ease::OutSine).onComplete([self] {
          kit::setActive(self, false);
        });
      });
  if (SpriteRenderer* puddle = iceMelt.get()) {
    Ref<Level33_Ice> me = this;
    puddle->gameObject().setActive(true);
    Tweens::scale(&puddle->transform(), 1, kPuddleGrowTime).onComplete([me] {
      if (me) me->melted();
    });
  } else {
    // With no puddle to wait for, the ice is counted at once instead of after the 0.25 second
    // growth.
    melted();
  }
}

void Level33_Ice::melted() {
  if (Level33* l = thisLevel ? thisLevel.get() : Level33::instance.get()) l->IceCleaned();
  if (SpriteRenderer* puddle = iceMelt.get()) {
    Ref<GameObject> p = &puddle->gameObject();
    Tweens::fade(puddle, 0, kPuddleFadeTime).setDelay(kPuddleFadeDelay).onComplete([p] {
      kit::setActive(p, false);
    });
  }
}

}  // namespace spruce
