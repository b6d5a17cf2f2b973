/*
 * Turns trigger contacts into falling mud: a touched object found in the TargetObj list is knocked
 * off and the level is told at once, before the fall is over. The fall itself is a chain of tweens
 * on the clump, so this component keeps no state about it. Contacts with objects outside the list
 * do nothing.
 */
#include "game/levels/level19/Lvl19RemoveMud.h"

#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level19/Level19.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl19RemoveMud)

namespace {
constexpr float kShakeTime = 0.25f;
constexpr float kShakeStrength = 0.1f;
constexpr int kShakeLoops = 4;
constexpr float kTurnEvery = 0.3f;
constexpr float kFallY = -15;
constexpr float kFallTime = 1.0f;
}  // namespace

void Lvl19RemoveMud::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("ParentTool", ParentTool);
  f("TargetObj", TargetObj);
  f("MudRemoveClip", MudRemoveClip);
}

void Lvl19RemoveMud::validate(std::vector<std::string>& problems) const {
  kit::requireSet(problems, "Lvl19RemoveMud.TargetObj", TargetObj);
  if (TargetObj.empty()) problems.push_back("Lvl19RemoveMud: no clumps in TargetObj");
}

void Lvl19RemoveMud::onTriggerEnter2D(Collider2D& other) {
  GameObject* hit = &other.gameObject();
  for (auto& clump : TargetObj) {
    if (clump.get() != hit) continue;
    knockOff(*hit);
    Level19* level = thisLevel ? thisLevel.get() : Level19::instance.get();
    if (level) level->MudRemoved();
  }
}

void Lvl19RemoveMud::knockOff(GameObject& clump) {
  // The collider goes off before anything else, so that a brush moving back over the shaking clump
  // does not count it again.
  kit::safely("mud collider", [&clump] {
    if (auto* c = clump.getComponent<Collider2D>()) c->setEnabled(false);
  });
  Transform* t = &clump.transform();
  Tweens::kill(t);
  Ref<Transform> ref = t;
  Ref<GameObject> obj = &clump;
  // One random turn between -50 and 50 degrees is drawn per clump and kept for its whole fall.
  float turn = float(world().random().range(-50, 50));
  // Four loops of 0.25 s make 1 s of shaking, and the fall takes another 1 s after that.
  Tweens::shakePosition(t, kShakeTime, kShakeStrength, 7, 10, false, true)
      .setLoops(kShakeLoops, LoopType::Yoyo)
      .onComplete([ref, obj, turn] {
        Transform* tr = ref.get();
        if (!tr) return;
        Tweens::kill(tr);
        // The turn is relative and repeats without an end, adding up as the clump falls: with a
        // turn of 30 it has gone 90 degrees after three rounds, at 0.9 s.
        Tweens::localRotate(tr, turn, kTurnEvery).setRelative().setLoops(-1, LoopType::Incremental);
        Tweens::localMoveY(tr, kFallY, kFallTime).onComplete([obj] { kit::setActive(obj, false); });
      });
  kit::safely("mud sound and haptic", [this] {
    // A missing clip skips only the sound; the vibration still comes.
    if (MudRemoveClip)
      if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, MudRemoveClip, 0);
    if (VibrationManager* v = VibrationManager::instance.get()) v->MediumImpact();
  });
}

}  // namespace spruce
