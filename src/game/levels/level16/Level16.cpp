/*
 * Runs the keyboard level from its first rub step to the finish. start() builds two tables, the
 * rub steps and the chain that links all nine steps, and a routine then prepares the surfaces and
 * opens step 1. Finishing a step goes through chain_.done, and its link names the method that
 * opens the next one. Steps 7 and 9 have no rub surface: they are completed by keys counted from
 * the puller's detector and by the tray's report, and each is tracked by a flag instead of a row.
 */
#include "game/levels/level16/Level16.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level16/Lvl16Parts.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

// These strings are how methods are reached by name: invoke in KeyRemovedStep7, the links in
// buildSteps and the bindings checked in validate all use them. Renaming a method means changing
// the string in each of those places.
SPRUCE_REGISTER(Level16, m("StartStep1", &Level16::StartStep1);
                m("StartStep2", &Level16::StartStep2); m("StartStep3", &Level16::StartStep3);
                m("StartStep4", &Level16::StartStep4); m("StartStep5", &Level16::StartStep5);
                m("StartStep6", &Level16::StartStep6); m("StartStep7", &Level16::StartStep7);
                m("StartStep8", &Level16::StartStep8); m("StartStep9", &Level16::StartStep9);
                m("Step1Done", &Level16::Step1Done); m("Step2Done", &Level16::Step2Done);
                m("Step3Done", &Level16::Step3Done); m("Step4Done", &Level16::Step4Done);
                m("Step5Done", &Level16::Step5Done); m("Step6Done", &Level16::Step6Done);
                m("Step7Done", &Level16::Step7Done); m("Step8Done", &Level16::Step8Done);
                m("Step9Done", &Level16::Step9Done); m("StepDone_Heart", &Level16::StepDone_Heart);
                m("StepCompletionSFX", &Level16::StepCompletionSFX);)

namespace {
using kit::scratch::Away;
using kit::scratch::RubStep;
using kit::scratch::SendAway;
using kit::scratch::SlideIn;
using kit::scratch::StepSurface;
using kit::scratch::surfaceOf;

constexpr float kPrepareDelay = 0.05f;
// Counted after kPrepareDelay, so step 1 opens about 0.55 s after beginLevel.
constexpr float kFirstStepDelay = 0.5f;
const Vec3 kRest{0, -3.35f, 0};
const Vec3 kHeartAt{1.3f, 2, 0};
constexpr float kSlideTime = 0.5f;
constexpr float kCardFadeTime = 1.0f;
constexpr float kStep7Delay = 0.5f;
// Handed to finishLevel when the tray reports its last key as sent. That key's own flight also
// takes 0.5 s.
constexpr float kFinishDelay = 0.5f;
const Vec3 kTrayAt{0, -8.15f, 0};
constexpr float kTrayDelay = 0.7f;
constexpr int kDoneClip = 0, kPullClip = 1, kPlaceClipIndex = 2;
// The lower soap is taken to alpha 0 within 0.01 s, and the fade back starts at 0.1 s and lasts 1
// s, so it is fully visible 1.1 s after step 4 ends.
constexpr float kSoapLowerHide = 0.01f, kSoapLowerDelay = 0.1f, kSoapLowerShow = 1.0f;
}  // namespace

void Level16::fields(Fields& f) {
  Super::fields(f);
  f("ToolStep1", ToolStep1);
  f("ToolStep2", ToolStep2);
  f("ToolStep3", ToolStep3);
  f("PaintManagerStep1", PaintManagerStep1);
  f("PaintManagerStep2", PaintManagerStep2);
  f("PaintManagerStep3", PaintManagerStep3);
  f("ToolStep4", ToolStep4);
  f("PaintManagerStep4", PaintManagerStep4);
  f("ShowerSoap", ShowerSoap);
  f("WashDust", WashDust);
  f("ShowerSoapRemoveable", ShowerSoapRemoveable);
  f("WashDustRemoveable", WashDustRemoveable);
  f("ShowerSoapLower", ShowerSoapLower);
  f("ToolStep5", ToolStep5);
  f("PaintManagerStep5_A", PaintManagerStep5_A);
  f("PaintManagerStep5_B", PaintManagerStep5_B);
  f("ToolStep6", ToolStep6);
  f("PaintManagerStep6", PaintManagerStep6);
  f("ToolStep7", ToolStep7);
  f("ToolStep7Detector", ToolStep7Detector);
  f("keyTotal", keyTotal);
  f("ToolStep8", ToolStep8);
  f("PaintManagerStep8", PaintManagerStep8);
  f("KeysToPlace", KeysToPlace);
}

namespace {
// The centre of a box collider in the world, and its half size (axis-aligned objects).
bool boxOf(const GameObject& o, Vec2& centre, Vec2& half) {
  auto* box = o.getComponent<BoxCollider2D>();
  if (!box) return false;
  Vec3 p = o.transform().position();
  Vec3 s = o.transform().lossyScale();
  centre = {p.x + box->offset.x * s.x, p.y + box->offset.y * s.y};
  half = {box->size.x * std::abs(s.x) / 2, box->size.y * std::abs(s.y) / 2};
  return true;
}
}  // namespace

// What the steps count on: every rub tool bound to its step and painting its surfaces, at
// least keyTotal keys tagged "KeyboardKey", each where the puller's detector reaches it inside
// the puller's clamp box, and the tray with a key and a target for each of its TotalKeys.
void Level16::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  const kit::scratch::ToolCheck tools[] = {
      {"ToolStep1", ToolStep1.get(), "Step1Done", {{"PaintManagerStep1", PaintManagerStep1.get()}}},
      {"ToolStep2", ToolStep2.get(), "Step2Done", {{"PaintManagerStep2", PaintManagerStep2.get()}}},
      {"ToolStep3", ToolStep3.get(), "Step3Done", {{"PaintManagerStep3", PaintManagerStep3.get()}}},
      {"ToolStep4", ToolStep4.get(), "Step4Done", {{"PaintManagerStep4", PaintManagerStep4.get()}}},
      {"ToolStep5",
       ToolStep5.get(),
       "Step5Done",
       {{"PaintManagerStep5_A", PaintManagerStep5_A.get()},
        {"PaintManagerStep5_B", PaintManagerStep5_B.get()}}},
      {"ToolStep6", ToolStep6.get(), "Step6Done", {{"PaintManagerStep6", PaintManagerStep6.get()}}},
      {"ToolStep8", ToolStep8.get(), "Step8Done", {{"PaintManagerStep8", PaintManagerStep8.get()}}},
  };
  // Each rub tool is checked against the surfaces it must paint and the method name its completion
  // must call.
  for (const auto& t : tools) kit::scratch::checkTool(problems, this, t);
  kit::requireEach(problems, {
                                 {"ShowerSoap", bool(ShowerSoap)},
                                 {"WashDust", bool(WashDust)},
                                 {"ShowerSoapRemoveable", bool(ShowerSoapRemoveable)},
                                 {"WashDustRemoveable", bool(WashDustRemoveable)},
                                 {"ShowerSoapLower", bool(ShowerSoapLower)},
                                 {"ToolStep7", bool(ToolStep7)},
                                 {"ToolStep7Detector", bool(ToolStep7Detector)},
                                 {"KeysToPlace", bool(KeysToPlace)},
                             });

  std::vector<const GameObject*> keys;
  std::vector<const GameObject*> all = {&gameObject()};
  // Walks the whole tree under the level, starting with the level's own object. The list grows
  // while it is read, so the loop must go by index: a range-for would be left with dead iterators
  // once push_back reallocates.
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i]->tag == "KeyboardKey") keys.push_back(all[i]);
    for (const GameObject* c : all[i]->children()) all.push_back(c);
  }
  // The test for less than 1 comes first, so a negative keyTotal is never turned into a huge
  // size_t.
  if (keyTotal < 1 || size_t(keyTotal) > keys.size())
    problems.push_back("keyTotal " + std::to_string(keyTotal) + " cannot be reached with " +
                       std::to_string(keys.size()) + " objects tagged KeyboardKey");
  // The puller's detector, carried inside the puller's clamp box, reaches every key.
  const BasicDrag* puller = ToolStep7.get();
  const Lvl16PickKey* detector = ToolStep7Detector.get();
  Vec2 dc, dh;
  if (puller && detector && boxOf(detector->gameObject(), dc, dh)) {
    Vec3 home = puller->transform().position();
    // How far the detector's centre lies from the puller's position. It moves along with the
    // puller, so adding it to the clamp limits gives the range the detector's centre can cover.
    Vec2 off{dc.x - home.x, dc.y - home.y};
    for (const GameObject* k : keys) {
      Vec2 kc, kh;
      if (!boxOf(*k, kc, kh)) {
        problems.push_back("key '" + k->name + "' has no box collider for the puller to meet");
        continue;
      }
      // The boxes can meet on an axis when the key overlaps the detector's range widened by its
      // half size. With clamps -2 to 2, offset 0.5 and both half sizes 0.25, a key at 2.9 passes
      // because 2.9 - 0.5 = 2.4 is below 2.5. A key at 3.0 gives exactly 2.5 and is reported,
      // since merely touching edges do not count.
      bool reachX = kc.x + kh.x + dh.x > puller->ClampX_L + off.x &&
                    kc.x - kh.x - dh.x < puller->ClampX_H + off.x;
      bool reachY = kc.y + kh.y + dh.y > puller->ClampY_L + off.y &&
                    kc.y - kh.y - dh.y < puller->ClampY_H + off.y;
      if (!reachX || !reachY)
        problems.push_back("key '" + k->name + "' lies beyond the puller's reach");
    }
  } else if (puller && detector) {
    problems.push_back("ToolStep7Detector has no box collider to meet the keys with");
  }
  // Index 2 is the highest clip played, so at least three entries are needed.
  if (AllClips.size() <= size_t(kPlaceClipIndex))
    problems.push_back("AllClips has " + std::to_string(AllClips.size()) +
                       " entries; the level plays entries 0, 1 and 2");
  const Lvl16PlaceKeys* tray = KeysToPlace ? KeysToPlace->getComponent<Lvl16PlaceKeys>() : nullptr;
  if (KeysToPlace && !tray) problems.push_back("KeysToPlace has no Lvl16PlaceKeys");
}

void Level16::awake() {
  Super::awake();
  instance = this;
}

void Level16::onDestroy() {
  // Cleared only while it still points here, so a level that has since put itself in instance is
  // not wiped out by the old one going away.
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

void Level16::buildSteps() {
  // The heart callback is stored in the step table and called much later, so it holds a Ref and
  // tests it instead of using a bare this.
  Ref<Level16> self = this;
  auto heart = [self] {
    if (self) self->StepDone_Heart();
  };
  // Input on from the step's start, so a bare finger rubs too; the level never turns it off.
  auto surface = [](const Ref<RubsheetManager>& m, SurfaceKind kind) {
    StepSurface s;
    s.surface = surfaceOf(m);
    s.kind = kind;
    s.atStart = SurfaceInput::On;
    return s;
  };
  // The common shape of a rub step: the tool slides to kRest after the given delay, and once done
  // it is sent off to the side with a heart. Steps that differ change the returned copy below.
  auto row = [&](const Ref<PaintDragNew>& tool, std::vector<StepSurface> surfaces, float delay) {
    RubStep step;
    step.tool = tool;
    step.surfaces = std::move(surfaces);
    step.slide = SlideIn{kRest, kSlideTime, delay, false};
    step.away = SendAway{0.2f, 0.5f, Away::JumpToX10};
    step.heart = heart;
    return step;
  };
  using K = SurfaceKind;
  RubStep s1 = row(ToolStep1, {surface(PaintManagerStep1, K::ScrubOff)}, 0);
  RubStep s2 = row(ToolStep2, {surface(PaintManagerStep2, K::ScrubOff)}, 0.5f);
  RubStep s3 = row(ToolStep3, {surface(PaintManagerStep3, K::ScrubOff)}, 0.5f);
  // The tool of step 3 waits 0.7 s before it leaves, instead of the usual 0.2 s.
  s3.away.delay = 0.7f;
  RubStep s4 = row(ToolStep4, {surface(PaintManagerStep4, K::PaintOn)}, 0.5f);
  // The foam hidden in startSequence is shown again here, as step 4 paints it on.
  s4.showAtStart = {ShowerSoap};
  RubStep s5 = row(
      ToolStep5,
      {surface(PaintManagerStep5_A, K::ScrubOff), surface(PaintManagerStep5_B, K::ScrubOff)}, 0.5f);
  RubStep s6 = row(ToolStep6, {surface(PaintManagerStep6, K::ScrubOff)}, 0.5f);
  RubStep s8 = row(ToolStep8, {surface(PaintManagerStep8, K::ScrubOff)}, 0.7f);
  // The order must agree with rowOf: steps 1 to 6 are rows 0 to 5 and step 8 is row 6. A row put
  // in between would make later links follow the wrong tool.
  steps_.steps = {s1, s2, s3, s4, s5, s6, s8};

  using Link = kit::StepChain::Link;
  // The link for step 9 names no follower, so the chain ends there and Step9Done finishes the
  // level itself.
  chain_.links = {
      Link(1).rub(rowOf(1)).then("StartStep2"),
      Link(2).rub(rowOf(2)).then("StartStep3"),
      Link(3).rub(rowOf(3)).then("StartStep4"),
      Link(4).rub(rowOf(4)).then("StartStep5"),
      Link(5).rub(rowOf(5)).then("StartStep6").fades(kCardFadeTime),
      Link(6).rub(rowOf(6)).then("StartStep7").hintAtEnd(1).fades(kCardFadeTime),
      Link(7).flag(step7Done_).then("StartStep8").hintAtEnd(2),
      Link(8).rub(rowOf(8)).then("StartStep9").fades(kCardFadeTime),
      Link(9).flag(step9Done_),
  };
}

void Level16::start() {
  // The tables must be filled before the routine runs, because prepareAll and StartStep1 read
  // them.
  buildSteps();
  startRoutine(startSequence());
}

Routine Level16::startSequence() {
  beginLevel();
  co_await wait(kPrepareDelay);
  kit::scratch::prepareAll(steps_.steps);
  Ref<GameObject> lower =
      ShowerSoapLower ? Ref<GameObject>(&ShowerSoapLower->gameObject()) : Ref<GameObject>();
  // These objects appear only from step 4 on. WashDust is left out on purpose of the swap: it
  // stays as it is until Step4Done replaces it with its removable copy.
  for (auto& o : {ShowerSoap, ShowerSoapRemoveable, WashDustRemoveable, lower})
    kit::setActive(o, false);
  co_await wait(kFirstStepDelay);
  StartStep1();
}
void Level16::Step4Done() {
  // The soap foam gives way to its rinsable copy, and the soap's lower part fades back in.
  chain_.done(4, [this] {
    kit::setActive(ShowerSoap, false);
    kit::setActive(WashDust, false);
    kit::setActive(ShowerSoapRemoveable, true);
    kit::setActive(WashDustRemoveable, true);
    if (SpriteRenderer* lower = ShowerSoapLower.get()) {
      lower->gameObject().setActive(true);
      // The kill has to come before the two fades, or it would end them as well. The first fade is
      // over at 0.01 s, well before the second begins at 0.1 s, so they do not overlap.
      Tweens::kill(lower);
      Tweens::fade(lower, 0, kSoapLowerHide);
      Tweens::fade(lower, 1, kSoapLowerShow).setDelay(kSoapLowerDelay);
    }
  });
}

void Level16::StartStep7() {
  if (BasicDrag* puller = ToolStep7.get()) {
    Tweens::kill(&puller->transform());
    Tweens::localMove(&puller->transform(), kRest, kSlideTime).setDelay(0.5f);
  }
  // The detector ignores keys while canPick is off; it goes on here and off again when the step
  // completes.
  if (Lvl16PickKey* d = ToolStep7Detector.get()) d->canPick = true;
}

void Level16::KeyRemovedStep7() {
  if (keyDone) return;
  // The last key's flight takes 0.35 s, so the 0.5 s wait lets it leave before the puller is sent
  // away. Until then keyDone makes further calls return early, so Step7Done is scheduled once.
  if (kit::countUp(keyRemoved, keyTotal, keyDone)) invoke("Step7Done", kStep7Delay);
  // Sound and vibration come after the count, so trouble in either cannot cost the player a pulled
  // key.
  kit::safely("key pulled", [this] {
    playClip(1, kPullClip);
    if (VibrationManager* v = VibrationManager::instance.get()) v->MediumImpact();
  });
}

void Level16::Step7Done() {
  StepDone_Heart();
  Step7DoneCompleteCall();
}

void Level16::Step7DoneCompleteCall() {
  chain_.done(7, [this] {
    if (Lvl16PickKey* d = ToolStep7Detector.get()) d->canPick = false;
    if (BasicDrag* puller = ToolStep7.get()) {
      // Dragging is locked before the jump, so a finger still on the puller does not pull against
      // the tween. Only x changes, to 10; y and z keep their values.
      kit::lockDrag(*puller);
      Transform* t = &puller->transform();
      Vec3 p = t->localPosition();
      Tweens::localJump(t, {10, p.y, p.z}, 1, 1, 0.5f).setDelay(0.2f);
    }
  });
}

void Level16::StartStep9() {
  if (Transform* tray = KeysToPlace.get()) {
    // The tray is made active before its tween is set up, and it then waits 0.7 s before sliding
    // in.
    tray->gameObject().setActive(true);
    Tweens::kill(tray);
    Tweens::localMove(tray, kTrayAt, kSlideTime).setDelay(kTrayDelay);
  }
}

void Level16::Step9Done() {
  chain_.done(9, [this] {
    finishLevel(kFinishDelay);
    StepDone_Heart();
  });
}

void Level16::StepDone_Heart() {
  // Shared by all steps: the rub steps reach it through the callback from buildSteps, steps 7 and
  // 9 call it directly.
  kit::showCompletionHeart(kHeartAt);
}

void Level16::StepCompletionSFX() {
  kit::safely("step completion sound", [this] { playClip(0, kDoneClip); });
}

}  // namespace spruce
