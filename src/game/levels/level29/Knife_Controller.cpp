/*
 * Runs the knife through its single sharpening and keeps its picture in step with its state. Start
 * remembers the home position and disables dragging; MoveToSharper then drives a chain of tweens
 * and timed calls: travel, strokes, return, sparkle, release. isSharped closes the entrance as
 * soon as the chain begins, while isCleaned turns true only when the strokes end and decides which
 * resting picture is shown. The delays depend on one another, so changing one means checking the
 * rest.
 */
#include "game/levels/level29/Knife_Controller.h"

#include <cmath>

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Knife_Controller, m("SetSelected", &Knife_Controller::SetSelected);
                m("SetUnselected", &Knife_Controller::SetUnselected);
                m("MoveToSharper", &Knife_Controller::MoveToSharper);
                m("MoveToStartPos", &Knife_Controller::MoveToStartPos);)

namespace {
constexpr float kToSharpener = 0.5f;
constexpr float kStroke = 0.55f;
constexpr float kStrokeTime = 0.15f;
// Counts single passes, not round trips: 5 passes of 0.15 s take 0.75 s.
constexpr int kStrokes = 5;
// Counted from the first stroke, so it must stay longer than the 0.75 s of strokes. If it were
// shorter, the trip home would begin during the stroking and isCleaned would still be false,
// giving the blunt picture.
constexpr float kBackDelay = 1.0f;
constexpr float kShineDelay = 0.25f;
constexpr float kFreeDelay = 1.0f;
constexpr float kHomeTime = 0.25f;
constexpr int kSharpSounds = 3;
constexpr float kSharpSoundGap = 0.25f;

// Uses the collider assigned to the drag, or else the one on the drag's own object; with neither
// it does nothing.
void setColliderOf(BasicDrag& d, bool on) {
  Collider2D* c = d.thisCollider ? d.thisCollider.get() : d.getComponent<Collider2D>();
  if (c) c->setEnabled(on);
}
}  // namespace

void Knife_Controller::fields(Fields& f) {
  Super::fields(f);
  f("BasicDrag", BasicDrag_);
  f("renderer", renderer);
  f("selected", selected);
  f("unselected_rough", unselected_rough);
  f("unselected_clean", unselected_clean);
  f("shine", shine);
  f("sharper", sharper);
  f("knife_Mask", knife_Mask);
  f("knifeSfx", knifeSfx);
}

void Knife_Controller::validate(std::vector<std::string>& problems) const {
  const std::string me = "Knife_Controller on '" + gameObject().name + "': ";
  if (!BasicDrag_) problems.push_back(me + "BasicDrag is not set");
  if (!sharper) problems.push_back(me + "sharper (the sharpening spot) is not set");
  // Its moves are local and its stroke's end is a world y applied as local: the parent must sit
  // at world y 0, unrotated, with unit scale.
  if (const Transform* p = transform().parent()) {
    Vec3 s = p->lossyScale();
    if (std::abs(p->position().y) > 1e-3f || std::abs(p->rotationZ()) > 1e-3f ||
        std::abs(s.x - 1) > 1e-3f || std::abs(s.y - 1) > 1e-3f)
      problems.push_back(me + "its parent must be unrotated at world y 0 with unit scale");
  }
  // MoveToSharper uses the spot's local position as the knife's own target, which is the same
  // place only under a common parent.
  if (sharper && sharper->parent() != transform().parent())
    problems.push_back(me + "the sharpening spot must share the knife's parent");
}

void Knife_Controller::start() {
  Vec3 p = transform().localPosition();
  s_pos_knife = {p.x, p.y};
  Ref<Knife_Controller> self = this;
  if (BasicDrag* d = BasicDrag_.get()) {
    d->OnMouseDownEvent.add([self] {
      if (Knife_Controller* k = self.get()) k->SetSelected();
    });
    d->OnMouseUpEvent.add([self] {
      if (Knife_Controller* k = self.get()) k->SetUnselected();
    });
    // Dragging stays off until freeKnife, the last link of the sharpening chain.
    d->setEnabled(false);
  }
}

// A picture that is not set leaves the present one showing.
void Knife_Controller::show(const std::shared_ptr<Sprite>& s) {
  if (SpriteRenderer* r = renderer.get(); r && s) r->setSprite(s);
}

void Knife_Controller::SetSelected() {
  show(selected);
}

void Knife_Controller::SetUnselected() {
  show(isCleaned ? unselected_clean : unselected_rough);
}

void Knife_Controller::MoveToSharper() {
  if (kit::inputRefused() || isSharped) return;
  // Set before any movement, so a second call during the trip cannot start another chain.
  isSharped = true;
  if (BasicDrag* d = BasicDrag_.get()) d->isDragging = false;
  show(selected);
  Transform* spot = sharper.get();
  if (!spot) return;
  spot->gameObject().setActive(false);
  Transform* t = &transform();
  // Ends any tween still moving the knife, which would otherwise compete with the trip to the
  // spot.
  Tweens::kill(t);
  Ref<Knife_Controller> self = this;
  Tweens::localMove(t, spot->localPosition(), kToSharpener).onComplete([self] {
    Knife_Controller* k = self.get();
    if (!k) return;
    k->MakeKnifeSharp();
    // This delay runs alongside the strokes begun on the line above; it does not wait for them to
    // finish.
    Tweens::delayedCall(
        kBackDelay,
        [self] {
          Knife_Controller* k = self.get();
          if (!k) return;
          k->MoveToStartPos();
          Tweens::delayedCall(
              kShineDelay,
              [self] {
                if (Knife_Controller* k = self.get()) kit::setActive(k->shine, true);
              },
              k);
          Tweens::delayedCall(
              kFreeDelay,
              [self] {
                if (Knife_Controller* k = self.get()) k->freeKnife();
              },
              k);
        },
        k);
  });
}

void Knife_Controller::MakeKnifeSharp() {
  show(selected);
  Transform* t = &transform();
  Ref<Knife_Controller> self = this;
  // An odd number of yoyo passes ends at the far end: from y 1.2 the knife goes to 0.65 and back,
  // and the fifth pass leaves it at 0.65. MoveToStartPos brings it home from there.
  Tweens::localMoveY(t, t->position().y - kStroke, kStrokeTime)
      .setEase(Ease::Linear)
      .setLoops(kStrokes, LoopType::Yoyo)
      .onComplete([self] {
        Knife_Controller* k = self.get();
        if (!k) return;
        // Must be set before the trip home, where SetUnselected reads it to choose the sharp
        // picture.
        k->isCleaned = true;
        k->show(k->unselected_clean);
        if (BasicDrag* d = k->BasicDrag_.get()) {
          d->isDragging = false;
          d->setEnabled(false);
          // With the collider off as well, the knife cannot be picked up during its return.
          setColliderOf(*d, false);
        }
      });
  startRoutine(PlaySfx());
}

// Plays the sound at about 0, 0.25 and 0.5 s, within the 0.75 s of strokes.
Routine Knife_Controller::PlaySfx() {
  if (!knifeSfx) co_return;
  for (int i = 0; i < kSharpSounds; ++i) {
    kit::safely("sharpening sound", [this] {
      if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, knifeSfx, 0);
    });
    co_await wait(kSharpSoundGap);
  }
}

// Undoes the locks set when the strokes ended and also resets the drag's own flags, so the knife
// can be moved, returned and used again.
void Knife_Controller::freeKnife() {
  kit::setActive(shine, false);
  BasicDrag* d = BasicDrag_.get();
  if (!d) return;
  d->setEnabled(true);
  setColliderOf(*d, true);
  d->canDrag = true;
  d->canReturn = true;
  d->isPlacedCannotMove = false;
}

// Only x and y were remembered at start; z goes to 0.
void Knife_Controller::MoveToStartPos() {
  Tweens::localMove(&transform(), {s_pos_knife.x, s_pos_knife.y, 0}, kHomeTime);
  SetUnselected();
}

}  // namespace spruce
