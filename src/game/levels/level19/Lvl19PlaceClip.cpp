/*
 * Sets up how the clip is carried and, on a release that mayPlace accepts, glides it onto its
 * place and swaps it for the placed picture. The base class does the dragging and asks isTarget
 * which collider counts; this code adds the release action and the glide. The swap waits for the
 * end of the move, so the two clips are not shown in turn too early.
 */
#include "game/levels/level19/Lvl19PlaceClip.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level19/Level19.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl19PlaceClip, m("PlaceItem", &Lvl19PlaceClip::PlaceItem);)

namespace {
constexpr float kPlaceTime = 0.5f;
constexpr float kPlaceDelay = 0.05f;
}  // namespace

void Lvl19PlaceClip::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", Tool);
  f("TargetObj", TargetObj);
  f("ClipPlaced", ClipPlaced);
  f("startRot", startRot);
}

void Lvl19PlaceClip::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!TargetObj) problems.push_back("Lvl19PlaceClip: TargetObj (the clip's place) is not set");
}

void Lvl19PlaceClip::start() {
  holdsReturnOverTarget = true;
  CarryRule rule;
  rule.uprightZ = 0;
  rule.lyingZ = startRot.z;
  carry(rule);
  // PlaceItem is tried at each release; mayPlace decides whether anything happens.
  addReleaseAction([this] { PlaceItem(); });
}

bool Lvl19PlaceClip::isTarget(Collider2D& other) const {
  return TargetObj && &other.gameObject() == TargetObj.get();
}

void Lvl19PlaceClip::PlaceItem() {
  if (!mayPlace()) return;
  isPlaced = true;
  isInsideCollider = false;
  GameObject* place = TargetObj.get();
  kit::safely("clip place collider", [place] {
    if (Collider2D* c = place ? place->getComponent<Collider2D>() : nullptr) c->setEnabled(false);
  });
  if (BasicDrag* d = Tool.get()) kit::lockDrag(*d);
  // The place is only turned off, not destroyed, so its scale and position can still be read
  // below.
  if (place) place->setActive(false);
  Transform* t = &transform();
  Tweens::kill(t);
  if (place) {
    // Scale and move share the same delay and time, so both end 0.05 + 0.5 = 0.55 s after the
    // release.
    Tweens::scale(t, place->transform().localScale(), kPlaceTime).setDelay(kPlaceDelay);
    Ref<Lvl19PlaceClip> self = this;
    Tweens::move(t, place->transform().position(), kPlaceTime)
        .setDelay(kPlaceDelay)
        .onComplete([self] {
          if (!self) return;
          kit::setActive(self->ClipPlaced, true);
          self->gameObject().setActive(false);
        });
  }
  kit::safely("clip place sound", [this] { playPlaceClip(); });
}

}  // namespace spruce
