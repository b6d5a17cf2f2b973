/*
 * Runs small scene behaviours that share no state: one waits for a press, the others act at their
 * start or animate over time. The press handler works through the game manager, whose timer flag
 * it sets.
 */
#include "game/core/FirstTouch.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/GameManager.h"
#include "game/core/Safely.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(EnableMainBtns)
SPRUCE_REGISTER(CompletionHeart, m("ShowCompletionHeart", &CompletionHeart::ShowCompletionHeart);)
SPRUCE_REGISTER(ChangeMaterialOffset)
SPRUCE_REGISTER(SpriteChanger)
SPRUCE_REGISTER(LoadSceneOnStart)

void EnableMainBtns::update() {
  if (isDone || !Input::get().pressedThisFrame()) return;
  isDone = true;
  if (GameManager* gm = GameManager::instance.get()) gm->EnableMainBtns();
  gameObject().setActive(false);
}

void CompletionHeart::fields(Fields& f) {
  Super::fields(f);
  f("HeartCompletion", HeartCompletion);
}

void CompletionHeart::ShowCompletionHeart() {
  if (GameObject* h = HeartCompletion.get()) {
    h->setActive(true);
    Transform* t = &h->transform();
    // The method can be called again while an earlier pop still runs, so those tweens go before
    // the scale is reset.
    Tweens::kill(t);
    t->setLocalScale({0, 0, 1});
    // The pop takes about 1 s: 0.1 wait, 0.2 growth, 0.5 hold, 0.2 shrink. The ref is tested
    // because the transform may be gone when the callback runs.
    Tweens::scale(t, 0.4f, 0.2f).setDelay(0.1f).onComplete([t, ref = Ref<Transform>(t)] {
      if (ref) Tweens::scale(t, 0.0f, 0.2f).setDelay(0.5f);
    });
  }
  safely("step-done sound", [] {
    if (AudioController* a = AudioController::instance.get()) a->PlaySfx(3, 5, 0);
  });
}

void ChangeMaterialOffset::fields(Fields& f) {
  Super::fields(f);
  f("offset", offset);
}

void ChangeMaterialOffset::start() {
  renderer_ = getComponent<SpriteRenderer>();
  if (SpriteRenderer* r = renderer_.get()) r->material().mainTextureOffset = offset;
}

// Taken from total time rather than summed per frame: y = 0.15 at 10 s gives 1.5. The x applied in
// start() becomes 0 here.
void ChangeMaterialOffset::update() {
  if (SpriteRenderer* r = renderer_.get())
    r->material().mainTextureOffset = {0, offset.y * float(Time::time())};
}

void SpriteChanger::fields(Fields& f) {
  Super::fields(f);
  f("sprites", sprites);
  f("isLooped", isLooped);
  f("startDelay", startDelay);
  f("spriteDelay", spriteDelay);
}

void SpriteChanger::start() {
  thisSR = getComponent<SpriteRenderer>();
  startRoutine(run());
}

Routine SpriteChanger::run() {
  // startDelay precedes each pass, so three sprites at the default delays take 0.5 + 3 x 0.5 = 2
  // s. An empty list ends after one delay, looped or not.
  do {
    co_await wait(startDelay);
    for (auto& s : sprites) {
      if (SpriteRenderer* r = thisSR.get()) r->setSprite(s);
      co_await wait(spriteDelay);
    }
  } while (isLooped && !sprites.empty());
}

void LoadSceneOnStart::fields(Fields& f) {
  Super::fields(f);
  f("scene", scene);
}

void LoadSceneOnStart::start() {
  world().loadScene(scene);
}

}  // namespace spruce
