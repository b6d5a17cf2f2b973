#include "game/levels/level32/Level32_Scratchable.h"

#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "game/levels/level32/Level32.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level32_Scratchable)

namespace {
constexpr float kOuterFade = 3.0f;
}

Level32_Scratchable::Level32_Scratchable() {
  settings_.retireToolOnComplete = false;
  settings_.resetDelay = 0.25f;
  settings_.colliderOnAtReset = true;
}

void Level32_Scratchable::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("toolOuter", toolOuter);
}

void Level32_Scratchable::heartAt(Vec3 at) {
  if (Level32* l = thisLevel ? thisLevel.get() : Level32::instance.get())
    l->HeartCompletion(at);
  else
    Super::heartAt(at);
}

// Whenever the rub sound is due, and on every frame of contact once the surface is done, the
// tool's dirty layer fades in further.
void Level32_Scratchable::toolContact(bool soundDue) {
  if (!(soundDue || isDone)) return;
  if (SpriteRenderer* o = toolOuter.get()) Tweens::fade(o, 1.0f, kOuterFade);
}

}  // namespace spruce
