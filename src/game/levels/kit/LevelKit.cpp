/*
 * Carries out the small actions a level takes between a player's drop and its next step: locking
 * the item, tweening it onto its target, resetting sorting orders, counting the placement, then
 * showing a heart or sending an event. The functions keep no state of their own; counts, latches
 * and layer numbers belong to the caller and change through references. Hearts, shines, events and
 * coffee breaks run inside safely, so a failure there does not stop the step that asked for them.
 * The tween helpers hand back a tween on which the caller can hang what follows the landing.
 */
#include "game/levels/kit/LevelKit.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/data/Prefs.h"
#include "engine/data/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/core/DragSupport.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Statics.h"
#include "game/services/AdCaller.h"
#include "game/services/RemoteManager.h"

using namespace engine;

namespace spruce::kit {

bool inputRefused() {
  return drag::gamePaused();
}

GameManager* gm() {
  return GameManager::instance.get();
}

// The walk ends before it reads root's own switch, so asking about root itself gives true. If root
// is not an ancestor of o, the walk goes on to the top of the hierarchy and each parent counts.
bool activeUnder(const engine::GameObject& o, const engine::GameObject& root) {
  for (const engine::GameObject* g = &o; g && g != &root; g = g->parent())
    if (!g->activeSelf()) return false;
  return true;
}

void setActive(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->setActive(on);
}

void setColliders3D(GameObject& go, bool on) {
  safely("3D collider switch", [&go, on] {
    if (auto* box = go.getComponent<BoxCollider>()) box->setEnabled(on);
    if (auto* sphere = go.getComponent<SphereCollider>()) sphere->setEnabled(on);
  });
}

void sendStepEvent(std::string_view themeWord, std::string_view part) {
  std::string name =
      std::string(themeWord) + keys::kStepInfix + std::string(part) + keys::kStepSuffix;
  safely("step event " + name, [&] { Statics::GA_CustomStringEvent(name); });
}

void recordThemeEventOnce(std::string_view keyWord, std::string_view themeWord,
                          std::string_view kind) {
  // The key follows keyWord while the event name follows themeWord. Changing keyWord or kind makes
  // a new key, so installs that already sent the event would send it once more.
  std::string key =
      keys::kThemeGuardPrefix + std::string(keyWord) + std::string(kind) + keys::kThemeGuardSuffix;
  if (Prefs::getInt(key, 0) != 0) return;
  // A failed send leaves the key unset: the next start tries again.
  safely("theme event " + key, [&] {
    Statics::GA_CustomStringEvent(std::string(themeWord) + std::string(kind));
    Prefs::setInt(key, 1);
  });
}

void showCompletionHeart(Vec3 at) {
  safely("step heart", [&] {
    GameManager* g = gm();
    if (!g || !g->CompletionHeart) return;
    if (GameObject* heart = Templates::instantiateOne(g->world(), *g->CompletionHeart))
      heart->transform().setPosition(at);
  });
}

void playShine(Vec3 at) {
  safely("shine", [&] {
    GameManager* g = gm();
    ParticleSystem* p = g ? g->shineParticle.get() : nullptr;
    if (!p) return;
    // There is one particle system for the shines of all steps, so a new shine also moves one that
    // is still playing.
    p->transform().setPosition(at);
    p->play();
  });
}

void popHeart(const Ref<GameObject>& heart, float scale, float duration) {
  GameObject* h = heart.get();
  if (!h) return;
  h->setActive(true);
  Transform* t = &h->transform();
  // Killing first lets a heart popped again in mid-growth restart from 0, instead of an older
  // scale tween writing over the reset.
  Tweens::kill(t);
  t->setLocalScale({0, 0, 1});
  Tweens::scale(t, scale, duration);
}

void popHearts(const std::vector<Ref<GameObject>>& hearts, float scale, float duration) {
  for (auto& h : hearts) popHeart(h, scale, duration);
}

Tween shakeUseMeNext(Transform* item, int loops, float delay) {
  if (!item) return {};
  return Tweens::shakePosition(item, 1.0f, 0.02f, 7, 10, false, true)
      .setLoops(loops, LoopType::Yoyo)
      .setDelay(delay);
}

void requestCoffeeBreak(int k) {
  safely("coffee break", [k] {
    RemoteManager* remote = RemoteManager::Instance.get();
    if (!remote) return;
    const auto& toggles = remote->StepAdList().Toggle;
    // With three toggles, k = 3 and k = -1 both end here, as does a toggle that is off. The range
    // tests must stay ahead of the lookup.
    if (k < 0 || k >= int(toggles.size()) || !toggles[size_t(k)]) return;
    if (AdCaller* ads = AdCaller::instance.get()) ads->ShowCoffeeInter();
  });
}

// Call this before starting the placement tween: the kill below drops tweens running on the item's
// transform, so a lock that came later would stop the item on its way. The collider is looked up
// on the object when the drag's own reference is unset.
void lockDrag(BasicDrag& drag, bool killChildTweens) {
  drag.isPlacedCannotMove = true;
  Collider2D* c = drag.thisCollider.get();
  if (!c) c = drag.getComponent<Collider2D>();
  if (c) c->setEnabled(false);
  drag.setEnabled(false);
  drag.canDrag = false;
  drag.isDragging = false;
  Tweens::kill(&drag.transform());
  if (killChildTweens)
    if (Transform* child = drag.Child.get()) Tweens::kill(child);
}

Tween tweenOnto(Transform& item, const PlaceTween& how) {
  Tween move = how.jumpPower > 0 ? Tweens::jump(&item, how.position, how.jumpPower, 1, how.duration)
                                 : Tweens::move(&item, how.position, how.duration);
  move.setDelay(how.delay);
  if (how.rotation) Tweens::rotate(&item, *how.rotation, how.duration).setDelay(how.delay);
  if (!how.scale) return move;
  // The tweens share one delay and one duration, so the scale ends together with the move and a
  // completion set on it fires at the landing.
  return Tweens::scale(&item, *how.scale, how.duration).setDelay(how.delay);
}

Tween dropOnto(Transform& item, const Transform& target, const DropRecipe& how) {
  Transform* t = &item;
  Tweens::localRotate(t, target.localRotationZ(), how.rotation.duration)
      .setDelay(how.rotation.delay);
  Tweens::scale(t, target.localScale(), how.scale.duration).setDelay(how.scale.delay);
  Vec3 to = target.position();
  if (how.scatterRadius > 0) {
    Random& rnd = item.gameObject().world().random();
    const float a = rnd.range(0.0f, 6.2831853f);
    // The square root spreads the landings evenly over the disc; a plain random radius would crowd
    // them at the centre. For a scatterRadius of 2, a draw of 0.25 gives r = 1.
    const float r = how.scatterRadius * std::sqrt(rnd.value());
    to.x += r * std::cos(a);
    to.y += r * std::sin(a);
  }
  // The move carries z too: it ends at the depth the depth channel gives, so the two agree
  // whichever writes last (a 2D parent's z scale is 1).
  to.z = t->position().z - t->localPosition().z + how.z;
  Tween move = how.hopHeight > 0 ? Tweens::jump(t, to, how.hopHeight, 1, how.position.duration)
                                 : Tweens::move(t, to, how.position.duration);
  move.setDelay(how.position.delay);
  const float z = how.z;
  // The setter rereads the local position and changes only z, so this tween does not undo the x
  // and y that the move writes beside it.
  Tweens::to(
      t, [t] { return t->localPosition().z; },
      [t](float v) {
        Vec3 p = t->localPosition();
        p.z = v;
        t->setLocalPosition(p);
      },
      z, how.depth.duration)
      .setDelay(how.depth.delay);
  return move;
}

void restoreOrders(BasicDrag& drag) {
  SpriteRenderer* sr = drag.thisSR.get();
  if (!sr) sr = drag.getComponent<SpriteRenderer>();
  if (sr) sr->sortingOrder = drag.startOrder;
  // With startOrder 5 the children go to 6, 7 and 8. An unset entry still uses up its number, so
  // the others keep their places.
  for (size_t k = 0; k < drag.childSprite.size(); ++k)
    if (SpriteRenderer* c = drag.childSprite[k].get())
      c->sortingOrder = drag.startOrder + 1 + int(k);
}

// The caller's counter is changed in place: from 3, the renderer goes to 3, the children to 4, and
// layerNo is left at 4. It advances even when the renderer is unset.
void changeItemLayer(SpriteRenderer* renderer, const std::vector<Ref<SpriteRenderer>>& children,
                     int& layerNo) {
  if (renderer) renderer->sortingOrder = layerNo;
  for (auto& c : children)
    if (SpriteRenderer* r = c.get()) r->sortingOrder = layerNo + 1;
  ++layerNo;
}

void changeSpriteLayer(SpriteRenderer* renderer, int order) {
  if (renderer) renderer->sortingOrder = order;
}

bool isBound(const engine::EventOf<>& event, const engine::Object* target,
             std::string_view method) {
  for (const engine::EventBinding& b : event.bindings)
    if (b.target.get() == target && b.method == method) return true;
  return false;
}

// For a total of 3 the calls return false, false, true; later ones return false and leave the
// count at 3.
bool countUp(int& count, int total, bool& doneLatch) {
  if (doneLatch) return false;
  ++count;
  if (count < total) return false;
  doneLatch = true;
  return true;
}

bool countDownPart(std::vector<int>& missing, std::vector<bool>& done, int part,
                   std::string_view owner, std::string_view listName) {
  int* left = at(missing, part, owner, listName);
  if (!left) return false;
  // The caller may pass an empty done list; it has to grow to the length of missing before it is
  // indexed below.
  if (done.size() < missing.size()) done.resize(missing.size(), false);
  if (done[size_t(part)]) return false;
  // A part that starts at 2 returns false at 1 and true at 0. Further items stop at the done test
  // above, so the count does not go below 0 for it.
  if (--*left > 0) return false;
  done[size_t(part)] = true;
  return true;
}

}  // namespace spruce::kit
