/*
 * Turns the press, the release and the trigger contacts of a dragged object into progress of a
 * level step. The `itemType` text picks one of two paths: a pin or hair band let go over its box
 * is locked and glides into it, while a tool must first earn `hasTriggeredAction` through its
 * contacts and then reports its step to the level on the release. Entering and leaving keep
 * `isInsideCollider`, staying adds up the rubbing time, and PlaceItem acts on what they left. The
 * level's current step gates the pouring and the rubbing, so contacts outside a tool's own step
 * make no progress.
 */
#include "game/levels/level31/Level31_Placeitem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level31/Level31.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level31_Placeitem, m("OnPickItem", &Level31_Placeitem::OnPickItem);
                m("PlaceItem", &Level31_Placeitem::PlaceItem);
                m("setparent", &Level31_Placeitem::setparent);)

namespace {
using Step = Level31::LevelStep;

// Seconds of rubbing, compared with the running total in `dragTimer`. If the brush's total stands
// at 0.8 s after its first step, 1.2 s more brings it to the 2.0 s of the second.
constexpr float kBrushTime = 0.75f, kBrushAgainTime = 2.0f, kTowelTime = 0.75f, kDryerTime = 2.5f;
constexpr float kScatterYLimit = 0.1f;

// A null renderer is skipped, so one unset picture doesn't hold up the other fades of the same
// step.
void fadeTo(SpriteRenderer* r, float alpha, float duration, float delay = 0) {
  if (r) Tweens::fade(r, alpha, duration).setDelay(delay);
}

void mediumHaptic() {
  kit::safely("haptic", [] {
    if (VibrationManager* v = VibrationManager::instance.get()) v->MediumImpact();
  });
}

void playOnSource2(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  kit::safely("sound", [&] {
    if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, clip, 0);
  });
}
}  // namespace

// Binds the authored settings by name. Running state such as `isPlaced`, `dragTimer` and
// `shampooTargetsHit` is left out and begins at its defaults.
void Level31_Placeitem::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", ParentTool);
  f("boxTarget", boxTarget);
  f("hairbrushTarget", hairbrushTarget);
  f("itemType", itemType);
  f("placeSound", placeSound);
  f("vibrateOnPlace", vibrateOnPlace);
  f("randomizePosition", randomizePosition);
  f("randomRadius", randomRadius);
  f("thisSpriteRenderer", thisSpriteRenderer);
  f("defaultSprite", defaultSprite);
  f("pickedSprite", pickedSprite);
  f("sfxOnDrag", sfxOnDrag);
  f("dragSound", dragSound);
}

// Collects every problem rather than stopping at the first. Which target is required depends on
// the kind: the box for pins and bands, the hair for the brush, towel and dryer.
void Level31_Placeitem::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  const std::string me = "Level31_Placeitem on '" + gameObject().name + "': ";
  static const char* kTypes[] = {"pin",         "hairBand",  "hairbrush",
                                 "shampooTool", "towelTool", "dryerTool"};
  // The kind is compared as plain text all through this class. A misspelt one would match no
  // target and count as no tool, so the item would just turn back on each release.
  if (std::none_of(std::begin(kTypes), std::end(kTypes),
                   [&](const char* t) { return itemType == t; }))
    problems.push_back(me + "itemType '" + itemType + "' is none of this level's kinds");
  if (!ParentTool) problems.push_back(me + "ParentTool is not set");
  if ((itemType == "pin" || itemType == "hairBand") && !boxTarget)
    problems.push_back(me + "boxTarget is not set");
  if ((itemType == "hairbrush" || itemType == "towelTool" || itemType == "dryerTool") &&
      !hairbrushTarget)
    problems.push_back(me + "hairbrushTarget is not set");
  if (!gameObject().getComponent<Collider2D>())
    problems.push_back(me + "it has no trigger collider to meet its targets");
}

// The bound level wins over the running instance. Both may be null, so callers check the result.
Level31* Level31_Placeitem::level() const {
  return thisLevel ? thisLevel.get() : Level31::instance.get();
}

bool Level31_Placeitem::isTool() const {
  return itemType == "hairbrush" || itemType == "shampooTool" || itemType == "towelTool" ||
         itemType == "dryerTool";
}

// Without a parent the drag becomes null. A call after start changes which drag is read and moved,
// but the press and release stay hooked to the one in `subscribed_`.
void Level31_Placeitem::setparent() {
  GameObject* p = gameObject().parent();
  ParentTool = p ? p->getComponent<BasicDrag>() : nullptr;
}

void Level31_Placeitem::start() {
  if (BasicDrag* d = ParentTool.get()) {
    // The callbacks hold a Ref instead of `this`, so one that fires after the item is gone finds
    // null and does nothing.
    Ref<Level31_Placeitem> self = this;
    down_ = d->OnMouseDownEvent.add([self] {
      if (Level31_Placeitem* p = self.get()) p->OnPickItem();
    });
    up_ = d->OnMouseUpEvent.add([self] {
      if (Level31_Placeitem* p = self.get()) p->PlaceItem();
    });
    // The tokens belong to this drag's actions, so it is remembered apart from `ParentTool`, which
    // setparent can change before onDestroy removes them.
    subscribed_ = d;
    // The resting pose is read once, from the drag and not from this child, so the drag must
    // already stand in its place when start runs.
    startPos = d->transform().position();
    startRot = d->transform().rotation();
  } else {
    Log::error("Level31_Placeitem on " + gameObject().name + ": no drag; it cannot be used");
  }
  // Without an authored default, the sprite shown at start serves as the one to restore after
  // `pickedSprite`.
  if (SpriteRenderer* r = thisSpriteRenderer.get(); r && !defaultSprite)
    defaultSprite = r->sprite();
}

void Level31_Placeitem::onDestroy() {
  if (BasicDrag* d = subscribed_.get()) {
    d->OnMouseDownEvent.remove(down_);
    d->OnMouseUpEvent.remove(up_);
  }
}

// Targets are matched by object identity. An unset target or a missing level gives false, so such
// contacts are ignored.
bool Level31_Placeitem::isOwnTarget(const GameObject& o) const {
  if (itemType == "pin" || itemType == "hairBand") return boxTarget && &o == boxTarget.get();
  if (itemType == "hairbrush" || itemType == "towelTool" || itemType == "dryerTool")
    return hairbrushTarget && &o == hairbrushTarget.get();
  if (itemType == "shampooTool")
    if (Level31* l = level())
      for (GameObject* s : l->shampooSpots())
        if (s == &o) return true;
  return false;
}

// Zero means that rubbing doesn't count now: the towel gives 0.75 in DryHairStep and 0 in any
// other step, and onTriggerStay2D then stops before it adds time or plays a sound.
float Level31_Placeitem::threshold() const {
  Level31* l = level();
  if (!l) return 0;
  const Step s = l->currentStep();
  if (itemType == "hairbrush")
    return s == Step::HairbrushStep ? kBrushTime : s == Step::BrushAgainStep ? kBrushAgainTime : 0;
  if (itemType == "towelTool" && s == Step::DryHairStep) return kTowelTime;
  if (itemType == "dryerTool" && s == Step::DryerStep) return kDryerTime;
  return 0;
}

void Level31_Placeitem::OnPickItem() {
  if (isPlaced) return;
  if (SpriteRenderer* r = thisSpriteRenderer.get(); r && pickedSprite) r->setSprite(pickedSprite);
}

// Records the contact for every kind of item, then goes on only for a shampoo bottle in its own
// step.
void Level31_Placeitem::onTriggerEnter2D(Collider2D& other) {
  if (isPlaced || !isOwnTarget(other.gameObject())) return;
  isInsideCollider = true;
  if (BasicDrag* d = ParentTool.get()) d->dontResetItIsInCollider = true;
  Level31* l = level();
  if (itemType != "shampooTool" || hasTriggeredAction || !l ||
      l->currentStep() != Step::ApplyShampooStep)
    return;
  // Only the bottle in the player's hand pours: one on its way home passes over the spots dry.
  if (BasicDrag* d = ParentTool.get(); !d || !d->isDragging) return;
  // The insert fails for a spot already in the set, so crossing the same spot twice neither
  // repeats its effects nor counts towards the three.
  if (!shampooTargetsHit.insert(&other.gameObject()).second) return;
  const auto spots = l->shampooSpots();
  // The spot's place in the list is also the number of its blob: the third spot gives k = 2.
  const int k = int(std::find(spots.begin(), spots.end(), &other.gameObject()) - spots.begin());
  fadeTo(l->shampooBlob(k), 1, 0.5f);
  playOnSource2(placeSound);
  l->AniamateShampooTop();
  // The third different spot finishes the pouring, but the step ends only when PlaceItem sees the
  // flag on the release.
  if (shampooTargetsHit.size() >= 3) {
    if (BasicDrag* d = ParentTool.get()) l->ShineCompletion(d->transform().position());
    hasTriggeredAction = true;
  }
}

void Level31_Placeitem::onTriggerExit2D(Collider2D& other) {
  if (!isOwnTarget(other.gameObject())) return;
  isInsideCollider = false;
  if (BasicDrag* d = ParentTool.get()) d->dontResetItIsInCollider = false;
}

void Level31_Placeitem::onTriggerStay2D(Collider2D& other) {
  if (isPlaced || hasTriggeredAction || !hairbrushTarget ||
      &other.gameObject() != hairbrushTarget.get())
    return;
  BasicDrag* d = ParentTool.get();
  // Refused input or a tool that isn't held pauses the rubbing; the time gathered so far stays.
  if (!d || !d->isDragging || kit::inputRefused()) return;
  const float need = threshold();
  if (need <= 0) return;
  PlaySfx();
  // Leaving the hair keeps the sum. A brush rubbed for 0.5 s, lifted and brought back needs 0.25 s
  // more to reach 0.75.
  dragTimer += Time::deltaTime();
  if (dragTimer < need) return;
  // Set before the action so that the next contacts are turned away above and the fades start
  // once. Nothing in this class clears it again.
  hasTriggeredAction = true;
  triggerAction();
}

void Level31_Placeitem::PlaySfx() {
  if (!sfxOnDrag || !dragSound) return;
  contact_.step(dragSound, true);
  nextSfxTime = float(contact_.nextTime());
}

// Changes the hair's look as soon as the rubbing time is reached. The level is told that the step
// is done later, by PlaceItem.
void Level31_Placeitem::triggerAction() {
  Level31* l = level();
  BasicDrag* d = ParentTool.get();
  if (!l) return;
  const Step s = l->currentStep();
  const Vec3 at = d ? d->transform().position() : transform().position();
  if (itemType == "hairbrush" && s == Step::HairbrushStep) {
    if (l->hairSprite) {
      // The old hair waits 0.5 s and fades for 0.25 s, so it is gone at 0.75 s, just when the
      // combed hair below is fully in. Without the delay there would be a moment with little hair
      // to see.
      fadeTo(l->hairSprite.get(), 0, 0.25f, 0.5f);
      fadeTo(l->hairOpen.get(), 0, 0.001f, 0.5f);
    }
    fadeTo(l->hairSpriteCombed.get(), 1, 0.75f);
    l->HeartCompletion(at);
  } else if (itemType == "hairbrush" && s == Step::BrushAgainStep) {
    // No heart here: for the second brushing PlaceItem shows it on the release.
    fadeTo(l->hairAfterDryer.get(), 0, 0.5f);
    fadeTo(l->hairFinal.get(), 1, 0.5f);
  } else if (itemType == "towelTool") {
    kit::setActive(l->wethairs, false);
    fadeTo(l->hairAfterWash.get(), 0, 0.5f);
    if (SpriteRenderer* dry = l->hairAfterDry.get()) {
      // Switched on before the fade, since a fade on an inactive object wouldn't be seen.
      dry->gameObject().setActive(true);
      Tweens::fade(dry, 1, 0.5f);
    }
    l->HeartCompletion(at);
  } else if (itemType == "dryerTool") {
    fadeTo(l->hairAfterDry.get(), 0, 0.5f);
    fadeTo(l->hairAfterDryer.get(), 1, 0.5f);
    l->HeartCompletion(at);
  }
}

// The contact flag alone isn't enough: the target must still exist, because drop reads the box's
// transform.
bool Level31_Placeitem::onTarget() const {
  if (!isInsideCollider) return false;
  if (itemType == "pin" || itemType == "hairBand") return bool(boxTarget);
  if (itemType == "shampooTool") {
    Level31* l = level();
    if (!l) return false;
    for (GameObject* s : l->shampooSpots())
      if (s) return true;
    return false;
  }
  return bool(hairbrushTarget);
}

void Level31_Placeitem::PlaceItem() {
  // A release under the time-out's offer or a pop-up ends nothing.
  if (kit::inputRefused()) return;
  BasicDrag* d = ParentTool.get();
  Level31* l = level();
  if (isTool()) {
    // A tool let go too early gets its look and rotation back but keeps its `dragTimer` and
    // touched spots, so the next try carries on from there.
    if (!hasTriggeredAction || !l || !d) {
      if (SpriteRenderer* r = thisSpriteRenderer.get(); r && defaultSprite && !isPlaced)
        r->setSprite(defaultSprite);
      if (d) Tweens::localRotate(&d->transform(), startRot, 0.5f);
      return;
    }
    if (vibrateOnPlace) mediumHaptic();
    if (itemType == "hairbrush") {
      // One brush serves two steps, so the level's current step decides which handler is called.
      // In any other step the release reports nothing.
      if (l->currentStep() == Step::BrushAgainStep) {
        l->OnBrushAgainApplied();
        l->HeartCompletion(d->transform().position());
      } else if (l->currentStep() == Step::HairbrushStep) {
        l->OnHairbrushDragged();
      }
    } else if (itemType == "shampooTool") {
      if (shampooTargetsHit.size() > 2) l->OnShampooApplied();
    } else if (itemType == "towelTool") {
      l->OnTowelApplied();
    } else if (itemType == "dryerTool") {
      l->OnDryerApplied();
    }
    if (SpriteRenderer* r = thisSpriteRenderer.get(); r && defaultSprite)
      r->setSprite(defaultSprite);
    Tweens::localRotate(&d->transform(), startRot, 0.5f);
    // Only the starting height is reused: a tool that began at (-3, -4, 1) glides to (0, -4, 0).
    Tweens::move(&d->transform(), {0, startPos.y, 0}, 0.25f);
    return;
  }
  // An item already placed falls through to the checks below, which leave it as it is.
  if (!isPlaced && onTarget() && d) {
    drop();
    return;
  }
  if (SpriteRenderer* r = thisSpriteRenderer.get(); r && defaultSprite && !isPlaced)
    r->setSprite(defaultSprite);
  if (d && !isPlaced) Tweens::localRotate(&d->transform(), startRot, 0.5f);
}

void Level31_Placeitem::drop() {
  BasicDrag* d = ParentTool.get();
  GameObject* box = boxTarget.get();
  if (!d || !box) return;
  kit::lockDrag(*d);
  // Set before the tweens start, so that new contacts and releases are turned away while the item
  // is still gliding.
  isPlaced = true;
  isInsideCollider = false;
  Vec3 goal = box->transform().position();
  if (randomizePosition) {
    // A random point inside the unit circle.
    Random& rnd = world().random();
    float ux, uy;
    // Points are drawn from the square until one lies in the circle, which spreads them evenly:
    // (0.9, 0.9) gives 1.62 and is drawn again, (0.6, 0.5) gives 0.61 and is kept.
    do {
      ux = rnd.range(-1.0f, 1.0f);
      uy = rnd.range(-1.0f, 1.0f);
    } while (ux * ux + uy * uy > 1.0f);
    goal.x += ux * randomRadius;
    // The scatter is flattened: with a radius of 0.5, a `uy` of 0.6 asks for 0.3 and is cut to
    // 0.1, while x may still move by up to 0.5.
    goal.y += std::clamp(uy * randomRadius, -kScatterYLimit, kScatterYLimit);
  }
  // The item keeps its own starting depth instead of taking the box's.
  goal.z = startPos.z;
  Transform& t = d->transform();
  // The three tweens overlap: the move runs from 0.05 to 0.3 s, the scaling from 0.2 to 0.45 s and
  // the turn from 0.4 to 0.9 s.
  Tweens::move(&t, goal, 0.25f).setDelay(0.05f);
  Tweens::scale(&t, box->transform().localScale(), 0.25f).setDelay(0.2f);
  Tweens::localRotate(&t, box->transform().localRotation(), 0.5f).setDelay(0.4f);
  playOnSource2(placeSound);
  if (vibrateOnPlace) mediumHaptic();
  // Called while the tweens are still pending, so the handler can't count on the item being at its
  // final place yet.
  if (Level31* l = level()) l->OnItemPlaced(*this, itemType);
}

}  // namespace spruce
