/*
 * Runs a blender from a single press: the press starts a routine that lights the switch, starts
 * the vibration, shows the juice and lets it grow and rise. After the whirring wait the routine
 * undoes the running state, leaves the juice as a still picture and hides the fruit, then waits
 * once more before it calls `blended`. Missing objects are skipped, so an incomplete set-up still
 * gets to the end.
 */
#include "game/levels/kit/Blender.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Fields.h"
#include "engine/platform/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(BlenderSwitch)

namespace {
constexpr float kJuiceRiseTime = 2.0f;
constexpr float kHumFadeTime = 1.0f;
}  // namespace

void BlenderSwitch::fields(Fields& f) {
  Super::fields(f);
  f("toggleSR", toggleSR);
  f("JuiceStartSprite", JuiceStartSprite);
  f("JuiceAnimator", JuiceAnimator);
  f("JuicerSfx", JuicerSfx);
  f("FruitMain", FruitMain);
  f("Juice", Juice);
  f("Expression", Expression);
}

void BlenderSwitch::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!Juice) problems.push_back("Juice (the juice in the jug) is not set");
  if (!toggleSR) problems.push_back("toggleSR (the lit switch) is not set");
}

void BlenderSwitch::onPointerDown() {
  if (kit::inputRefused() || isOn) return;
  // Checked before `isOn` is set, so a press refused for a second finger can be tried again.
  if (requireSingleTouch && Input::get().touchCount() > 1) return;
  // Set before the routine starts and not cleared by it, so a second press can't start another
  // blend over the first.
  isOn = true;
  startRoutine(blend());
}

Routine BlenderSwitch::blend() {
  if (SpriteRenderer* lit = toggleSR.get()) lit->setEnabled(true);
  kit::safely("blender vibration", [] {
    if (VibrationManager* v = VibrationManager::instance.get()) v->StartVibration();
  });
  if (JuicerSfx) JuicerSfx->gameObject().setActive(true);
  if (Juice) Juice->gameObject().setActive(true);
  kit::setActive(Expression, true);
  if (SpriteRenderer* juice = Juice.get()) {
    Transform* t = &juice->transform();
    // An older tween on the juice would compete with the rise for its scale and position.
    Tweens::kill(t);
    Tweens::scale(t, 1.0f, kJuiceRiseTime);
    Tweens::localMove(t, juiceRisesTo, kJuiceRiseTime);
  }
  co_await whirring_;

  if (SpriteRenderer* lit = toggleSR.get()) lit->setEnabled(false);
  // The animator goes off before the sprite is set, since a running one could overwrite it with
  // its next frame.
  if (Animator* a = JuiceAnimator.get()) a->setEnabled(false);
  if (SpriteRenderer* juice = Juice.get(); juice && JuiceStartSprite)
    juice->setSprite(JuiceStartSprite);
  // The hum fades out over a second while the routine goes on, instead of being cut off.
  if (AudioSource* hum = JuicerSfx.get()) Tweens::fade(hum, 0, kHumFadeTime);
  kit::safely("blender vibration", [] {
    if (VibrationManager* v = VibrationManager::instance.get()) v->StopVibration();
  });
  kit::setActive(Expression, false);
  kit::setActive(FruitMain, false);
  co_await settling_;
  // Comes after the second wait, so whatever follows the blend starts once the scene has settled.
  blended();
}

}  // namespace spruce
