/*
 * Runs a two-contact sequence for a held spoon: oil is taken at the first spot and poured at the
 * second. update() polls for contact and moves through hasHitTarget1 and hasHitTarget2, which are
 * set once and not cleared here, so neither contact is handled twice. The second contact takes the
 * spoon from the player and starts a chain of tweens through pour(), whose last one raises
 * OnComplete.
 */
#include "game/levels/level32/Level32_Spoon.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level32_Spoon)

namespace {
constexpr float kOilUpTime = 1.0f;
constexpr float kSettleTurn = 1.0f;
// Delay and move add up to 1.0 s, the length of the settling turn, so the spoon arrives just as it
// is level.
constexpr float kSettleDelay = 0.5f, kSettleMove = 0.5f;
constexpr float kPourDelay = 0.2f, kPourTurn = 0.15f;
constexpr float kOilDropY = -1.47f, kOilDropTime = 0.5f, kOilFade = 0.1f;
constexpr float kAwayX = 10.0f, kAwayDelay = 0.5f, kAwayTime = 0.5f;
}  // namespace

void Level32_Spoon::fields(Fields& f) {
  Super::fields(f);
  f("parentTool", parentTool);
  f("target_1", target_1);
  f("target_2", target_2);
  f("oilRender", oilRender);
  f("oilInBeaker", oilInBeaker);
  f("OnComplete", OnComplete);
  f("oilPicked_sfx", oilPicked_sfx);
}

void Level32_Spoon::validate(std::vector<std::string>& problems) const {
  const std::string me = "Level32_Spoon on '" + gameObject().name + "': ";
  kit::requireEach(problems, {{"Level32_Spoon parentTool", bool(parentTool)},
                              {"Level32_Spoon target_1", bool(target_1)},
                              {"Level32_Spoon target_2", bool(target_2)},
                              {"Level32_Spoon oilRender", bool(oilRender)},
                              {"Level32_Spoon oilInBeaker", bool(oilInBeaker)}});
  if (!getComponent<Collider2D>()) problems.push_back(me + "has no collider of its own");
  for (const auto* t : {&target_1, &target_2})
    if (*t && !(*t)->getComponent<Collider2D>())
      problems.push_back(me + (*t)->name + " has no collider to touch");
  // The spoon settles at the beaker spot's local position.
  if (target_2 && target_2->transform().parent() != transform().parent())
    problems.push_back(me + "target_2 does not share the spoon's parent");
}

void Level32_Spoon::start() {
  kit::setActive(target_2, false);
  if (SpriteRenderer* r = oilRender.get()) {
    // Only the alpha is changed, so the oil keeps its tint for the fade in update().
    Color c = r->color();
    c.a = 0;
    r->setColor(c);
  }
}

// A missing target or a missing collider on either side counts as no contact.
bool Level32_Spoon::touches(const Ref<GameObject>& target) const {
  auto* mine = getComponent<Collider2D>();
  auto* theirs = target ? target->getComponent<Collider2D>() : nullptr;
  return mine && theirs && mine->isTouching(*theirs);
}

void Level32_Spoon::update() {
  // Only in the player's hand: a spoon let go and on its way home takes and pours nothing.
  BasicDrag* held = parentTool.get();
  if (hasHitTarget2 || kit::inputRefused() || !held || !held->isDragging) return;
  if (!hasHitTarget1) {
    if (!touches(target_1)) return;
    // This frame ends with the return below, so the second spot is tested in a later frame at the
    // earliest, after it has been switched on.
    hasHitTarget1 = true;
    if (oilRender) Tweens::fade(oilRender.get(), 1.0f, kOilUpTime);
    if (oilPicked_sfx)
      kit::safely("spoon sound", [this] {
        if (AudioController* a = AudioController::instance.get())
          a->PlayAnySfx(2, oilPicked_sfx, 0);
      });
    kit::setActive(target_2, true);
    return;
  }
  if (!touches(target_2)) return;
  hasHitTarget2 = true;
  // The drag has to let go before the settling tweens start, or it would keep moving the spoon
  // against them.
  if (BasicDrag* d = parentTool.get()) {
    d->canDrag = false;
    d->isDragging = false;
  }
  Transform* t = &transform();
  Tweens::kill(t);
  Tweens::localRotate(t, 0.0f, kSettleTurn);
  // target_2 cannot be null here, because touches() has just found its collider.
  Tweens::localMove(t, target_2->transform().localPosition(), kSettleMove)
      .setDelay(kSettleDelay)
      .onComplete([self = Ref<Level32_Spoon>(this)] {
        if (Level32_Spoon* s = self.get()) s->pour();
      });
}

// Called when the spoon has settled, 1.0 s after the second contact. The oil moves after another
// 0.2 s, and the exit takes 0.5 s of delay and 0.5 s of travel, so OnComplete comes about 2.2 s
// after that contact.
void Level32_Spoon::pour() {
  Ref<Level32_Spoon> self = this;
  Tweens::delayedCall(
      kPourDelay,
      [self] {
        Level32_Spoon* s = self.get();
        if (!s) return;
        // The spoon settled by its own transform but leaves by its drag's, so that the whole tool
        // goes off screen; without a drag its own transform is used.
        Transform* drag = s->parentTool ? &s->parentTool->transform() : &s->transform();
        Tweens::localRotate(drag, 0.0f, kPourTurn);
        if (SpriteRenderer* oil = s->oilInBeaker.get()) {
          Tweens::localMoveY(&oil->transform(), kOilDropY, kOilDropTime);
          Tweens::fade(oil, 1.0f, kOilFade);
        }
        // The 1 s fade-in began before the second contact and this runs 1.2 s after it, so the two
        // fades do not overlap.
        if (SpriteRenderer* r = s->oilRender.get()) Tweens::fade(r, 0.0f, kOilFade);
        Tweens::moveX(drag, kAwayX, kAwayTime).setDelay(kAwayDelay).onComplete([self] {
          if (Level32_Spoon* sp = self.get()) sp->OnComplete.invoke();
        });
      },
      this);
}

}  // namespace spruce
