/*
 * Lets the player turn a crooked painting with a finger and fixes it once it is released level. A
 * press grabs the angle between finger and painting, update() turns the painting after the finger
 * each frame, and the release decides the result. isDragging links the three, and isDone shuts the
 * painting off for good after turnedLevel() has counted it with the level.
 */
#include "game/levels/level14/Lvl14RotatePainting.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/DragSupport.h"
#include "game/core/GameManager.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level14/Level14.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl14RotatePainting)

namespace {
constexpr float kLiftedScale = 0.5f;
constexpr float kHungScale = 0.466f;
constexpr float kScaleTime = 0.5f;
constexpr int kHeldOrder = 100;
const Vec3 kHeartBeside{0.2f, 0, 0};
}  // namespace

void Lvl14RotatePainting::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("thisSR", thisSR);
  f("thisNut", thisNut);
  f("startOrder", startOrder);
  f("rotationSpeed", rotationSpeed);
  f("RotationMin", RotationMin);
  f("RotationMax", RotationMax);
  f("ToolPlaceClip", ToolPlaceClip);
  f("ToolReleaseClip", ToolReleaseClip);
}

void Lvl14RotatePainting::validate(std::vector<std::string>& problems) const {
  if (RotationMin > RotationMax)
    problems.push_back("RotationMin is above RotationMax: the painting can never be level");
  // Zero is the level position that turnedLevel() turns to, so the window has to contain it: -0.05
  // to 0.05 passes, 0.01 to 0.05 is reported.
  if (RotationMin > 0 || RotationMax < 0)
    problems.push_back("the window [RotationMin, RotationMax] leaves out the level position");
}

void Lvl14RotatePainting::start() {
  thisCamera = drag::gameCamera();
}

Vec3 Lvl14RotatePainting::pointer() const {
  return drag::pointerWorldPoint(thisCamera, transform().position().z);
}

bool Lvl14RotatePainting::levelNow() const {
  // The bounds are compared with the quaternion's z, which is the sine of half the angle, not with
  // degrees. A window of -0.05 to 0.05 therefore allows about 5.7 degrees to either side.
  return kit::zWithin(transform().localRotation(), RotationMin, RotationMax);
}

void Lvl14RotatePainting::setOrders(int painting, int nail) const {
  if (SpriteRenderer* sr = thisSR.get()) sr->sortingOrder = painting;
  if (SpriteRenderer* n = thisNut.get()) n->sortingOrder = nail;
}

void Lvl14RotatePainting::feedback(const std::shared_ptr<AudioClip>& clip, int source) const {
  kit::safely("painting sound", [&] {
    if (clip)
      if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(source, clip, 0);
    if (VibrationManager* v = VibrationManager::instance.get()) v->MediumImpact();
  });
}

void Lvl14RotatePainting::onPointerDown() {
  if (Input::get().touchCount() > 1 || kit::inputRefused() || isDone) return;
  isDragging = true;
  kit::safely("painting grab", [this] {
    // The grab has to come before the first follow() in update(), which turns the painting using
    // the offset stored here.
    turn_.grab(transform(), pointer());
    initialAngleOffset = turn_.offset;
    // The nail is drawn one above the painting, so it stays visible on top while the painting is
    // held in front of the rest.
    setOrders(kHeldOrder, kHeldOrder + 1);
    feedback(ToolPlaceClip, 2);
    Tweens::scale(&transform(), kLiftedScale, kScaleTime);
  });
}

void Lvl14RotatePainting::update() {
  if (Input::get().touchCount() > 1) return;
  // Refused input ends the drag, not just this frame's turn: when input is accepted again, the
  // player has to press anew.
  if (kit::inputRefused()) isDragging = false;
  if (isDone || !isDragging) return;
  kit::safely("painting turn", [this] {
    turn_.follow(transform(), pointer(), rotationSpeed, Time::deltaTime());
    isReached = levelNow();
  });
}

void Lvl14RotatePainting::onPointerUp() {
  if (isDone) return;
  bool wasDragging = isDragging;
  isDragging = false;
  setOrders(startOrder, 0);
  // A release while the game is held (a pop-up after the timer ran out) turns nothing level,
  // and the window is read afresh rather than from the last frame's turn.
  isReached = wasDragging && !kit::inputRefused() && levelNow();
  if (!isReached) {
    feedback(ToolPlaceClip, 3);
    return;
  }
  turnedLevel();
}

void Lvl14RotatePainting::turnedLevel() {
  // Set before anything else, so further presses and releases return early and the painting is
  // counted once.
  isDone = true;
  isReached = false;
  // The level set in the data wins; the running instance is the fallback when none is set.
  Level14* level = thisLevel ? thisLevel.get() : Level14::instance.get();
  if (level) level->PaintingPlaced();
  feedback(ToolReleaseClip, 3);
  Transform* t = &transform();
  // A quick release can come before the 0.5 s lift has ended, and its scale tween would compete
  // with the one to kHungScale.
  Tweens::kill(t);
  Tweens::scale(t, kHungScale, kScaleTime);
  Tweens::localRotate(t, 0.0f, kScaleTime);
  if (level) level->playStars(t->position());
  kit::showCompletionHeart(t->position() + kHeartBeside);
}

}  // namespace spruce
