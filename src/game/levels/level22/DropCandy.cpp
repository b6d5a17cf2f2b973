/*
 * Holds the candies back until the jar is dragged, then frees them in timed stages. start() shows
 * the hint and begins watchJar(), which polls the jar and ends after scheduling DisableCollider();
 * that frees the bodies and schedules PlaySfx(). If the jar starts moving 0.03 s after a poll, the
 * next poll sees it at 0.1 s, the barrier goes at about 0.6 s and the sound plays at about 1.1 s.
 */
#include "game/levels/level22/DropCandy.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(DropCandy, m("DisableCollider", &DropCandy::DisableCollider);
                m("PlaySfx", &DropCandy::PlaySfx);)

void DropCandy::fields(Fields& f) {
  Super::fields(f);
  f("ParentTool", ParentTool);
  f("InfinityAnim", InfinityAnim);
  f("colliderToDisable", colliderToDisable);
  f("CandyDropSource", CandyDropSource);
  f("Candies", Candies);
  f("CandiesParent", CandiesParent);
}

void DropCandy::validate(std::vector<std::string>& problems) const {
  if (!ParentTool) problems.push_back("ParentTool (the jar) is not set");
  for (size_t i = 0; i < Candies.size(); ++i) {
    if (!Candies[i]) {
      problems.push_back("Candies[" + std::to_string(i) + "] is not set");
      continue;
    }
    if (Candies[i]->bodyType != RigidbodyType2D::Kinematic)
      problems.push_back("candy '" + Candies[i]->gameObject().name +
                         "' is not held still (kinematic) before the jar opens");
  }
}

void DropCandy::start() {
  kit::setActive(InfinityAnim, true);
  startRoutine(watchJar());
}

Routine DropCandy::watchJar() {
  while (true) {
    // Without a jar the loop keeps polling and nothing opens.
    BasicDrag* jar = ParentTool.get();
    if (jar && jar->isObjectMovingWhileDragging) {
      invoke("DisableCollider", kOpenDelay);
      co_return;
    }
    co_await wait(kCheckEvery);
  }
}

void DropCandy::DisableCollider() {
  kit::setActive(InfinityAnim, false);
  kit::setActive(colliderToDisable, false);
  for (auto& c : Candies) {
    Rigidbody2D* body = c.get();
    if (!body) continue;
    // Detached before it turns dynamic, so the jar no longer carries the body when gravity takes
    // hold.
    body->transform().setParent(CandiesParent.get(), true);
    body->bodyType = RigidbodyType2D::Dynamic;
  }
  invoke("PlaySfx", kSoundDelay);
}

void DropCandy::PlaySfx() {
  kit::safely("candy sound", [this] {
    if (AudioSource* s = CandyDropSource.get()) s->play();
  });
}

}  // namespace spruce
