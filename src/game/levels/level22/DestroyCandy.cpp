/*
 * Each trigger contact runs through a chain of early returns, so that the code after the count is
 * reached once, by the candy that completes it.
 */
#include "game/levels/level22/DestroyCandy.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/levels/level22/Level22.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(DestroyCandy)

namespace {
constexpr float kFadeTime = 0.5f;
}

void DestroyCandy::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("totalCandies", totalCandies);
  f("CandyDrop", CandyDrop);
}

void DestroyCandy::onTriggerEnter2D(Collider2D& other) {
  GameObject& candy = other.gameObject();
  // A candy already being destroyed can touch the bowl again; without this test it would count
  // twice.
  if (candy.tag != "Candy" || candy.isDestroying()) return;
  world().destroy(&candy);
  if (isDone) return;
  // With totalCandies at 3, counts 1 and 2 return here and 3 goes on.
  if (++candyDestroyed < totalCandies) return;
  isDone = true;
  if (AudioSource* s = CandyDrop.get()) {
    Tweens::kill(s);
    Ref<AudioSource> source = s;
    Tweens::fade(s, 0.0f, kFadeTime).onComplete([source] {
      if (source) source->gameObject().setActive(false);
    });
  }
  Level22* l = thisLevel ? thisLevel.get() : Level22::instance.get();
  if (l) l->Step2Done();
}

}  // namespace spruce
