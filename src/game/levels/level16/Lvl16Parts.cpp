/*
 * Holds the working parts of the keyboard level. The puller's detector throws keys off the board
 * and reports each to Level16, and the tray sends them back one by one while it is held, then
 * reports the end. The other components are helpers that run beside the steps: a wobble for a held
 * tool, dust puffs played on contact, and a picture whose fade follows a tool's progress.
 */
#include "game/levels/level16/Lvl16Parts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/kit/ScratchStep.h"
#include "game/levels/level16/Level16.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl16PickKey)
SPRUCE_REGISTER(Lvl16PlaceKeys)
SPRUCE_REGISTER(Lvl16AnimateTool, m("RotateParent", &Lvl16AnimateTool::RotateParent);
                m("ResetRotatedParent", &Lvl16AnimateTool::ResetRotatedParent);)
SPRUCE_REGISTER(Level16PlayParticles)
SPRUCE_REGISTER(Lvl16UpdateFadeProgress, m("FadeDone", &Lvl16UpdateFadeProgress::FadeDone);)

namespace {
constexpr float kKeyFlyY = 20.0f;
constexpr float kKeyFlyTime = 0.35f;
constexpr float kKeyPlaceTime = 0.5f;
// Three loops share this interval: keys leaving the tray, the tray's check for the end, and the
// fade's readings. At 0.1 s a key, 84 keys need about 8.4 s of holding.
constexpr float kKeyEvery = 0.1f;
// An index into the level's AllClips; it has to match kPlaceClipIndex in Level16.cpp, which
// validate uses to check the list's size.
constexpr int kPlaceClip = 2;
constexpr float kFadeTime = 0.1f;
constexpr float kWobbleSetTime = 0.01f, kWobbleTime = 0.5f, kWobbleDelay = 0.1f;
constexpr float kTurnBackTime = 0.5f;

// May return null when neither the field nor the instance is set, so callers check the result.
Level16* levelOf(const Ref<Level16>& given) {
  return given ? given.get() : Level16::instance.get();
}
}  // namespace

// ---------------------------------------------------------------- the puller's detector

void Lvl16PickKey::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("thisAnimator", thisAnimator);
  f("canPick", canPick);
}

void Lvl16PickKey::onTriggerEnter2D(Collider2D& other) {
  if (!canPick || other.gameObject().tag != "KeyboardKey") return;
  // The collider goes off before anything else, so a key that stays in contact, or is met again on
  // its way up, is counted once.
  other.setEnabled(false);
  Transform* key = &other.transform();
  Tweens::kill(key);
  Tweens::localMoveY(key, kKeyFlyY, kKeyFlyTime);
  if (Animator* a = thisAnimator.get()) a->play("Pick", 0);
  if (Level16* level = levelOf(thisLevel)) level->KeyRemovedStep7();
}

// ---------------------------------------------------------------- the tray

void Lvl16PlaceKeys::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("AllKeys", AllKeys);
  f("AllKeysTarget", AllKeysTarget);
  f("TotalKeys", TotalKeys);
}

void Lvl16PlaceKeys::validate(std::vector<std::string>& problems) const {
  for (auto [name, list] :
       {std::pair{"AllKeys", &AllKeys}, std::pair{"AllKeysTarget", &AllKeysTarget}}) {
    // More entries than TotalKeys are accepted; only the first TotalKeys are sent.
    if (int(list->size()) < TotalKeys)
      problems.push_back(std::string(name) + " has " + std::to_string(list->size()) +
                         " entries for TotalKeys " + std::to_string(TotalKeys));
    kit::requireSet(problems, name, *list);
  }
}

void Lvl16PlaceKeys::start() {
  startRoutine(watch());
}

// Kept apart from placeKeys because that routine is stopped at each release, while this one runs
// on and notices the end even if the finger lifts right after the last key. currentKey counts keys
// sent, not landed, so the report can come while the last key is still flying.
Routine Lvl16PlaceKeys::watch() {
  while (currentKey < TotalKeys) co_await wait(kKeyEvery);
  isDone = true;
  if (Level16* level = levelOf(thisLevel)) level->Step9Done();
}

void Lvl16PlaceKeys::onPointerDown() {
  if (kit::inputRefused() || isDone) return;
  // A routine left from an earlier press is stopped first, since two at once would send keys at
  // double speed. currentKey is a member, so the new one carries on where the last stopped.
  if (Co) stopRoutine(Co);
  Co = startRoutine(placeKeys());
}

void Lvl16PlaceKeys::onPointerUp() {
  if (isDone || !Co) return;
  // This stops further keys from leaving; those already sent finish their flight, as their tweens
  // do not depend on the routine.
  stopRoutine(Co);
  Co = {};
}

// One key every 0.1 s; while the game is paused (the time-out's offer) it waits.
Routine Lvl16PlaceKeys::placeKeys() {
  while (currentKey < TotalKeys && !isDone) {
    if (kit::inputRefused()) {
      co_await wait(kKeyEvery);
      continue;
    }
    Ref<Transform>* key = kit::at(AllKeys, currentKey, "Lvl16PlaceKeys", "AllKeys");
    Ref<Transform>* target = kit::at(AllKeysTarget, currentKey, "Lvl16PlaceKeys", "AllKeysTarget");
    if (!key || !target || !*key || !*target) {
      Log::error("Lvl16PlaceKeys: key " + std::to_string(currentKey) +
                 " or its target is missing; the tray stops");
      // currentKey is not advanced, so the next press tries the same key again, and watch keeps
      // waiting.
      co_return;
    }
    Transform* k = key->get();
    Tweens::kill(k);
    // The callback runs half a second later, so it keeps its own Ref to the level and tests it
    // before playing the sound.
    Ref<Level16> level = levelOf(thisLevel);
    const int source = world().random().range(0, 3);  // effect source 0, 1 or 2
    Tweens::move(k, (*target)->position(), kKeyPlaceTime).onComplete([level, source] {
      kit::safely("key sound", [&] {
        if (level) level->playClip(source, kPlaceClip);
      });
    });
    // Counted before the wait: a release during those 0.1 s stops the routine here, and a key not
    // yet counted would be sent a second time at the next press.
    ++currentKey;
    co_await wait(kKeyEvery);
  }
}

// ---------------------------------------------------------------- the wobble

void Lvl16AnimateTool::fields(Fields& f) {
  Super::fields(f);
  f("ParentTool", ParentTool);
  f("isBasicDrag", isBasicDrag);
  f("isPaintDrag", isPaintDrag);
  f("startRot", startRot);
  f("targetRot", targetRot);
}

void Lvl16AnimateTool::start() {
  GameObject* tool = ParentTool.get();
  if (!tool) return;
  Ref<Lvl16AnimateTool> self = this;
  auto press = [self] {
    if (self) self->RotateParent();
  };
  auto release = [self] {
    if (self) self->ResetRotatedParent();
  };
  // If both flags are set the basic drag wins. With neither set, nothing is hooked up here.
  if (isBasicDrag) {
    if (BasicDrag* d = tool->getComponent<BasicDrag>()) {
      d->OnMouseDownEvent.add(press);
      d->OnMouseUpEvent.add(release);
    }
  } else if (isPaintDrag) {
    if (PaintDragNew* d = tool->getComponent<PaintDragNew>()) {
      d->OnMouseDownEvent.add(press);
      d->OnMouseUpEvent.add(release);
    }
  }
}

void Lvl16AnimateTool::RotateParent() {
  GameObject* tool = ParentTool.get();
  if (!tool) return;
  Transform* t = &tool->transform();
  // The tool is first turned to one end of the swing, then swings to the other end and back
  // without limit. With targetRot 10 it goes from -10 to 10 in 0.5 s and returns in the next 0.5
  // s.
  Tweens::rotate(t, -targetRot, kWobbleSetTime);
  Tweens::rotate(t, targetRot, kWobbleTime)
      .setEase(Ease::InOutQuad)
      .setLoops(-1, LoopType::Yoyo)
      .setDelay(kWobbleDelay);
}

void Lvl16AnimateTool::ResetRotatedParent() {
  if (GameObject* tool = ParentTool.get()) {
    // The swing loops forever, so it must be ended before the turn back to startRot, or both would
    // drive the rotation.
    Tweens::kill(&tool->transform());
    Tweens::rotate(&tool->transform(), startRot.z, kTurnBackTime);
  }
}

// ---------------------------------------------------------------- dust puffs

void Level16PlayParticles::fields(Fields& f) {
  Super::fields(f);
  f("AllParticles", AllParticles);
}

void Level16PlayParticles::onTriggerEnter2D(Collider2D& other) {
  for (auto& p : AllParticles) {
    ParticleSystem* ps = p.get();
    if (!ps || &ps->gameObject() != &other.gameObject()) continue;
    // With its collider off, the dust gives its puff once and later contacts pass it by.
    other.setEnabled(false);
    ps->play();
  }
}

// ---------------------------------------------------------------- the darkening picture

void Lvl16UpdateFadeProgress::fields(Fields& f) {
  Super::fields(f);
  f("TargetSR", TargetSR);
  f("ParentTool", ParentTool);
}

void Lvl16UpdateFadeProgress::validate(std::vector<std::string>& problems) const {
  if (!TargetSR || !ParentTool) problems.push_back("TargetSR and ParentTool must both be set");
}

void Lvl16UpdateFadeProgress::start() {
  startRoutine(follow());
}

void Lvl16UpdateFadeProgress::FadeDone() {
  // Only sets a flag; follow acts on it at its next pass, up to 0.1 s later.
  isDone = true;
}

// A reading before the surface's reader can measure gives its last value; the fade goes on.
Routine Lvl16UpdateFadeProgress::follow() {
  bool first = true;
  while (true) {
    // The first pass takes no reading, so the first one comes 0.1 s after start. Each fade lasts
    // as long as the gap between readings, so one ends about when the next begins.
    if (!first) kit::scratch::fadeToShare(TargetSR.get(), ParentTool.get(), kFadeTime);
    first = false;
    if (isDone) {
      if (SpriteRenderer* sr = TargetSR.get()) {
        // The fade just started from the last reading is ended, so that the picture settles at
        // full alpha whatever share was measured.
        Tweens::kill(sr);
        Tweens::fade(sr, 1, kFadeTime);
      }
      co_return;
    }
    co_await wait(kKeyEvery);
  }
}

}  // namespace spruce
