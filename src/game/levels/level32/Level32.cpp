/*
 * Starts level 32, checks the wiring of its scene and gives its five stages their shared helpers.
 * The level itself holds little logic: each stage is expected to hand over to the next through its
 * own reference, and `changeStage` slides one out while the other slides in. Because that chain
 * lives in authored references and event bindings, `validate` walks through all the stages and
 * reports each link that doesn't lead to the expected handler or object. The helpers for sound,
 * hints and step events pass over a missing clip or manager.
 */
#include "game/levels/level32/Level32.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/core/GameManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/kit/OnClickAction.h"
#include "game/levels/kit/ScratchWrapper.h"
#include "game/levels/level32/Level32_Placeitem.h"
#include "game/levels/level32/Level32_Scratchable.h"
#include "game/levels/level32/Level32_Spoon.h"
#include "game/levels/level32/Level32_Step1.h"
#include "game/levels/level32/Level32_Step2.h"
#include "game/levels/level32/Level32_Step3.h"
#include "game/levels/level32/Level32_Step4.h"
#include "game/levels/level32/Level32_Step5.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level32, m("LevelComplete", &Level32::LevelComplete);)
SPRUCE_REGISTER(Level32Stage)

namespace {
constexpr float kStageSlide = 1.0f;
// A finished stage leaves to the left, to this local x, before it is switched off.
constexpr float kStageOutX = -15.0f;

// A stage's frame is the world's once it has slid in: at x 0 (or parked off to the side on x),
// unturned and unscaled, so that the local and world values its steps mix agree.
void checkStageFrame(std::vector<std::string>& problems, const GameObject& stage) {
  // The x position isn't tested, since waiting stages may be parked aside. The scale is compared
  // by squared length, so the limit is a difference of 0.001: (1.002, 1, 1) gives 0.000004 and is
  // reported.
  const Transform& t = stage.transform();
  if (std::abs(t.localPosition().y) > 1e-6f || std::abs(t.localRotationZ()) > 1e-3f ||
      (t.localScale() - Vec3{1, 1, 1}).sqrLength() > 1e-6f)
    problems.push_back("stage '" + stage.name + "' must stand at y 0, unturned and unscaled");
}

// These overloads accept an object, a reference to one or a reference to a component, and turn
// anything unset into null, so that the check gets a null tap instead of a crash here.
const OnClickAction* tapOn(const GameObject* go) {
  return go ? go->getComponent<OnClickAction>() : nullptr;
}
const OnClickAction* tapOn(const Ref<GameObject>& go) {
  return tapOn(go.get());
}
template <class T>
const OnClickAction* tapOn(const Ref<T>& c) {
  return c ? tapOn(&c->gameObject()) : nullptr;
}

// A missing component is reported by itself and ends the check, because there is no event to look
// into.
void checkPlaced(std::vector<std::string>& problems, const char* name, const Level32_Placeitem* p,
                 const Object* stage, const char* handler) {
  if (!p) {
    problems.push_back(std::string(name) + " has no Level32_Placeitem");
    return;
  }
  if (!kit::isBound(p->OnCompleteEvent, stage, handler))
    problems.push_back(std::string(name) + "'s OnCompleteEvent does not call " + handler);
}
const Level32_Placeitem* placeitemOf(const GameObject* go) {
  return go ? go->getComponent<Level32_Placeitem>() : nullptr;
}
}  // namespace

void Level32::awake() {
  Super::awake();
  // Set in awake, before start begins the level, so that stages can reach it through
  // `Level32Stage::level`.
  instance = this;
}

void Level32::start() {
  beginLevel();
}

// What the stages count on: five stages, the first one in view and the others waiting switched
// off, each in a frame where local and world agree; every tap a one-shot tap that calls its
// handler, every placement, the spoon and both rub surfaces bound to theirs.
void Level32::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  const GameObject& root = gameObject();
  // Reports a missing stage but still hands the pointer back, so the blocks below can skip that
  // stage and go on checking the rest.
  auto one = [&](auto* found, const char* type) {
    if (!found) problems.push_back(std::string("no stage has a ") + type);
    return found;
  };
  const auto* s1 = one(root.getComponentInChildren<Level32_Step1>(true), "Level32_Step1");
  const auto* s2 = one(root.getComponentInChildren<Level32_Step2>(true), "Level32_Step2");
  const auto* s3 = one(root.getComponentInChildren<Level32_Step3>(true), "Level32_Step3");
  const auto* s4 = one(root.getComponentInChildren<Level32_Step4>(true), "Level32_Step4");
  const auto* s5 = one(root.getComponentInChildren<Level32_Step5>(true), "Level32_Step5");
  for (const Component* s : std::initializer_list<const Component*>{s1, s2, s3, s4, s5})
    if (s) checkStageFrame(problems, s->gameObject());
  if (s1) {
    // Stage 1 has no slide to bring it in, so it must already be active and at x 0.
    if (!s1->gameObject().activeSelf() || std::abs(s1->transform().localPosition().x) > 1e-6f)
      problems.push_back("stage 1 must start switched on at x 0");
    // Links between stages are compared only when both exist; a missing stage has already been
    // reported once.
    if (s2 && s1->step2 != &s2->gameObject()) problems.push_back("stage 1's step2 is not stage 2");
  }
  // Each stage is paired with its number for the message. The cast on the first pair fixes the
  // element type, so the other stage pointers convert to the common base.
  for (const auto& [n, s] :
       {std::pair{2, static_cast<const Component*>(s2)}, {3, s3}, {4, s4}, {5, s5}})
    if (s && s->gameObject().activeSelf())
      problems.push_back("stage " + std::to_string(n) + " must start switched off");

  if (s2) {
    kit::checkClick(problems, "the oil bottle's lid", tapOn(s2->lid), s2, "OpenLid");
    kit::checkClick(problems, "the stove's off knob", tapOn(s2->StoveBtn_off), s2, "OnStove");
    kit::checkClick(problems, "the stove's on knob", tapOn(s2->StoveBtn_on), s2, "OffStove");
    // The stage's `spoon` reference leads to the object, and the component with the `OnComplete`
    // event is looked up there.
    const Level32_Spoon* spoon =
        s2->spoon ? s2->spoon->gameObject().getComponent<Level32_Spoon>() : nullptr;
    if (!spoon || !kit::isBound(spoon->OnComplete, s2, "OilPlaced"))
      problems.push_back("the spoon's OnComplete does not call OilPlaced");
    checkPlaced(problems, "stage 2's beaker", s2->beakerPlacement(), s2, "BeakerPlaced");
    if (s3 && s2->nextStep != &s3->gameObject())
      problems.push_back("stage 2's nextStep is not stage 3");
  }
  if (s3) {
    kit::checkClick(problems, "the closed heater", tapOn(s3->heaterClose), s3, "OpenHeater");
    kit::checkClick(problems, "the heater's on button", tapOn(s3->butnOn), s3, "OnHeater");
    checkPlaced(problems, "stage 3's beaker", s3->beaker.get(), s3, "PlayLiqidAnim");
    checkPlaced(problems, "stage 3's stand", s3->stand.get(), s3, "StandPlaced");
    if (s4 && s3->nextStep != &s4->gameObject())
      problems.push_back("stage 3's nextStep is not stage 4");
  }
  if (s4) {
    kit::checkClick(problems, "the packet", tapOn(s4->packetObj), s4, "TaptoOpenpacket");
    // The stage keeps plain objects for its two rub surfaces, so their wrapper is looked up first.
    // An unset object and one without the component both come out as null.
    auto wrapperOn = [](const Ref<GameObject>& go) -> const ScratchWrapper* {
      return go ? go->getComponent<Level32_Scratchable>() : nullptr;
    };
    kit::checkWrapper(problems, "dustRemover", wrapperOn(s4->dustRemover), s4, "StartStep2");
    kit::checkWrapper(problems, "outbodyRemover", wrapperOn(s4->outbodyRemover), s4, "StartStep3");
    checkPlaced(problems, "the dropper", placeitemOf(s4->droper.get()), s4, "DropperPlace");
    checkPlaced(problems, "the washer",
                placeitemOf(s4->cottonWasher_Tool ? &s4->cottonWasher_Tool->gameObject() : nullptr),
                s4, "CleanerPlaced");
    if (s5 && s4->nextStep != &s5->gameObject())
      problems.push_back("stage 4's nextStep is not stage 5");
  }
  if (s5) {
    kit::checkClick(problems, "the freezer's button", tapOn(s5->btn_on), s5, "OpenFreezer");
    checkPlaced(problems, "stage 5's stand", s5->stand.get(), s5, "StandPlaced");
    checkPlaced(problems, "the lipstick", placeitemOf(s5->fianlProduct.get()), s5,
                "FinalObjPlaced");
  }
}

// ---------------------------------------------------------------- stages

Level32* Level32Stage::level() {
  return Level32::instance.get();
}

// The number goes out as text: stage step 3 is sent as "3" under the level's event name.
void Level32Stage::sendStep(int number) {
  kit::sendStepEvent("Lipstick", std::to_string(number));
}

// Without a game manager the hint number is left alone.
void Level32Stage::setHint(int n) {
  if (GameManager* g = kit::gm()) g->HintNumber = n;
}

// The delay is handed on to the audio controller, so the call returns at once and the stage needs
// no timer of its own.
void Level32Stage::sfx(const std::shared_ptr<AudioClip>& clip, float delay) {
  if (!clip) return;
  kit::safely("stage sound", [&] {
    if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, clip, delay);
  });
}

// Both slides start together and take 1 s, so the new stage comes in as the old one leaves.
// Without a next stage the current one still slides out.
void Level32Stage::changeStage(const Ref<GameObject>& next) {
  if (GameObject* n = next.get()) {
    // Waiting stages are switched off, so this one is activated before its slide to be seen coming
    // in.
    n->setActive(true);
    Tweens::localMoveX(&n->transform(), 0.0f, kStageSlide);
  }
  // The callback runs a second later, when the stage may be gone, so it holds a Ref. Switching off
  // waits for the end of the slide, or the stage would vanish at once.
  Ref<GameObject> self = &gameObject();
  Tweens::localMoveX(&transform(), kStageOutX, kStageSlide).onComplete([self] {
    kit::setActive(self, false);
  });
}

}  // namespace spruce
