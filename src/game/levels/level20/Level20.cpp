/*
 * Runs the level as a chain of nine steps, eight of them rows in a table of rub steps and one, the
 * rubbish, handled on its own. A StartStep method opens a step, the finished tool or the last
 * piece of rubbish leads to the matching Done method, and the chain then calls the next StartStep
 * by name after a delay. The table and the chain's links are built in start, before the opening
 * routine that reads them. Work that belongs to one step only, such as moving the bin or the
 * bucket, is passed to the chain as a callback.
 */
#include "game/levels/level20/Level20.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level20/Lvl20DetectBin.h"
#include "game/levels/level20/Lvl20PlaceItem.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

// The chain and invoke find methods by these strings, as in "StartStep2" or "Step2Done", so a
// renamed method needs its string changed here and at each use.
SPRUCE_REGISTER(Level20, m("StartStep1", &Level20::StartStep1);
                m("StartStep2", &Level20::StartStep2); m("StartStep3", &Level20::StartStep3);
                m("StartStep4", &Level20::StartStep4); m("StartStep5", &Level20::StartStep5);
                m("StartStep6", &Level20::StartStep6); m("StartStep7", &Level20::StartStep7);
                m("StartStep8", &Level20::StartStep8); m("StartStep9", &Level20::StartStep9);
                m("Step1Done", &Level20::Step1Done); m("Step2Done", &Level20::Step2Done);
                m("Step3Done", &Level20::Step3Done); m("Step4Done", &Level20::Step4Done);
                m("Step5Done", &Level20::Step5Done); m("Step6Done", &Level20::Step6Done);
                m("Step7Done", &Level20::Step7Done); m("Step8Done", &Level20::Step8Done);
                m("Step9Done", &Level20::Step9Done); m("StepDone_Heart", &Level20::StepDone_Heart);
                m("StepDone_Heart2", &Level20::StepDone_Heart2);
                m("StepCompletionSFX", &Level20::StepCompletionSFX);)

namespace {
using kit::scratch::Away;
using kit::scratch::RubStep;
using kit::scratch::SendAway;
using kit::scratch::SlideIn;
using kit::scratch::StepSurface;
using kit::scratch::surfaceOf;

constexpr float kPrepareDelay = 0.05f;
constexpr float kFirstStepDelay = 1.0f;
constexpr float kNextStepDelay = 1.0f;
// The bin waits 1 s and takes 0.5 s to leave, so it is gone at 1.5 s, before step 3 begins at 2 s.
constexpr float kAfterBinDelay = 2.0f;
constexpr float kFinishDelay = 1.0f;
constexpr float kSlideTime = 0.5f;
// The rub tools slide to this point, and so does the bucket that carries the filler tool.
const Vec3 kRest{0, -3.5f, 0};
const Vec3 kHeartAt{1.2f, 2.4f, 0};
const Vec3 kHeart2At{0, 3.5f, 0};
constexpr float kBinInX = 1.45f, kBinOutX = 6.0f, kBinTime = 0.5f, kBinOutDelay = 1.0f;
constexpr float kBucketOutX = 10.0f;
constexpr float kCardFadeTime = 1.0f;
constexpr int kDoneClip = 0, kBinClip = 2;
}  // namespace

// The progress counters and the isStepDone flags are not listed, so they begin from the defaults
// in the class and not from the level data.
void Level20::fields(Fields& f) {
  Super::fields(f);
  f("ToolStep1", ToolStep1);
  f("PaintManagerStep1", PaintManagerStep1);
  f("BrushScale1", BrushScale1);
  f("Dustbin", Dustbin);
  f("AllFruits", AllFruits);
  f("trashTotal", trashTotal);
  f("Heart", Heart);
  f("ToolStep3", ToolStep3);
  f("PaintManagerStep3", PaintManagerStep3);
  f("BrushScale3", BrushScale3);
  f("Soap", Soap);
  f("ToolStep4", ToolStep4);
  f("PaintManagerStep4", PaintManagerStep4);
  f("BrushScale4", BrushScale4);
  f("SoapGrinded4", SoapGrinded4);
  f("ToolStep5", ToolStep5);
  f("PaintManagerStep5_A", PaintManagerStep5_A);
  f("PaintManagerStep5_B", PaintManagerStep5_B);
  f("BrushScale5", BrushScale5);
  f("FoamToErase", FoamToErase);
  f("FoamToErase2", FoamToErase2);
  f("Dust", Dust);
  f("Bucket", Bucket);
  f("ToolStep6", ToolStep6);
  f("PaintManagerStep6", PaintManagerStep6);
  f("BrushScale6", BrushScale6);
  f("Crackbg", Crackbg);
  f("CrackFill", CrackFill);
  f("ToolStep7", ToolStep7);
  f("PaintManagerStep7_A", PaintManagerStep7_A);
  f("PaintManagerStep7_B", PaintManagerStep7_B);
  f("BrushScale7", BrushScale7);
  f("CrackFillToRemove", CrackFillToRemove);
  f("CrackFillingFix", CrackFillingFix);
  f("ToolStep8", ToolStep8);
  f("PaintManagerStep8", PaintManagerStep8);
  f("BrushScale8", BrushScale8);
  f("SofaDull", SofaDull);
  f("ToolStep9", ToolStep9);
  f("PaintManagerStep9", PaintManagerStep9);
  f("BrushScale9", BrushScale9);
  f("DustBack", DustBack);
}

// What the steps count on: every rub tool bound to its step and painting its surfaces, at
// least trashTotal pieces of rubbish each aimed at the bin, the two clips the level plays, the
// filler tool carried by its bucket, and every picture the steps show and hide.
void Level20::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  // Step 2 has no row, because it is played with the pieces in AllFruits, which are checked
  // further down.
  const kit::scratch::ToolCheck tools[] = {
      {"ToolStep1", ToolStep1.get(), "Step1Done", {{"PaintManagerStep1", PaintManagerStep1.get()}}},
      {"ToolStep3", ToolStep3.get(), "Step3Done", {{"PaintManagerStep3", PaintManagerStep3.get()}}},
      {"ToolStep4", ToolStep4.get(), "Step4Done", {{"PaintManagerStep4", PaintManagerStep4.get()}}},
      {"ToolStep5",
       ToolStep5.get(),
       "Step5Done",
       {{"PaintManagerStep5_A", PaintManagerStep5_A.get()},
        {"PaintManagerStep5_B", PaintManagerStep5_B.get()}}},
      {"ToolStep6", ToolStep6.get(), "Step6Done", {{"PaintManagerStep6", PaintManagerStep6.get()}}},
      {"ToolStep7",
       ToolStep7.get(),
       "Step7Done",
       {{"PaintManagerStep7_A", PaintManagerStep7_A.get()},
        {"PaintManagerStep7_B", PaintManagerStep7_B.get()}}},
      {"ToolStep8", ToolStep8.get(), "Step8Done", {{"PaintManagerStep8", PaintManagerStep8.get()}}},
      {"ToolStep9", ToolStep9.get(), "Step9Done", {{"PaintManagerStep9", PaintManagerStep9.get()}}},
  };
  for (const auto& t : tools) kit::scratch::checkTool(problems, this, t);

  // Too high a total would leave step 2 without an end: with 6 pieces a total of 7 is never
  // reached. More pieces than the total are allowed.
  if (trashTotal < 1 || size_t(trashTotal) > AllFruits.size())
    problems.push_back("trashTotal " + std::to_string(trashTotal) + " cannot be reached with " +
                       std::to_string(AllFruits.size()) + " pieces in AllFruits");
  kit::requireSet(problems, "AllFruits", AllFruits);
  for (size_t i = 0; i < AllFruits.size(); ++i) {
    const BasicDrag* d = AllFruits[i].get();
    const Lvl20DetectBin* bin = d ? d->getComponent<Lvl20DetectBin>() : nullptr;
    // An empty entry is passed over here, since requireSet has already dealt with it.
    if (d && (!bin || !bin->targetBinScript || !bin->DustbinTarget))
      problems.push_back("AllFruits[" + std::to_string(i) +
                         "] has no Lvl20DetectBin aimed at the bin (targetBinScript and "
                         "DustbinTarget)");
  }
  // Entry 2 is the highest one played, so at least three entries are needed.
  if (AllClips.size() <= size_t(kBinClip))
    problems.push_back("AllClips has " + std::to_string(AllClips.size()) +
                       " entries; the level plays entries 0 and 2");
  if (!Bucket)
    problems.push_back("Bucket is not set");
  else if (ToolStep6 && !kit::scratch::within(&ToolStep6->gameObject(), &Bucket->gameObject()))
    problems.push_back("ToolStep6 is not carried by the Bucket");
  kit::requireEach(problems, {
                                 {"Dustbin", bool(Dustbin)},
                                 {"Heart", bool(Heart)},
                                 {"Soap", bool(Soap)},
                                 {"SoapGrinded4", bool(SoapGrinded4)},
                                 {"FoamToErase", bool(FoamToErase)},
                                 {"FoamToErase2", bool(FoamToErase2)},
                                 {"Dust", bool(Dust)},
                                 {"Crackbg", bool(Crackbg)},
                                 {"CrackFill", bool(CrackFill)},
                                 {"CrackFillToRemove", bool(CrackFillToRemove)},
                                 {"CrackFillingFix", bool(CrackFillingFix)},
                                 {"SofaDull", bool(SofaDull)},
                                 {"DustBack", bool(DustBack)},
                             });
}

void Level20::awake() {
  Super::awake();
  instance = this;
}

void Level20::onDestroy() {
  // The pointer is cleared only if it still names this level; when a new Level20 has awoken before
  // the old one is destroyed, the new one stays registered.
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

// Builds the table first and the links after it, both in step order. The heart callbacks hold a
// Ref and not a bare pointer, so they do nothing once the level is gone.
void Level20::buildSteps() {
  Ref<Level20> self = this;
  auto heart = [self] {
    if (self) self->StepDone_Heart();
  };
  auto heart2 = [self] {
    if (self) self->StepDone_Heart2();
  };
  // Every surface: off until its tool is pressed, off again at the release.
  auto surface = [](const Ref<RubsheetManager>& m, SurfaceKind kind, Vec2 brush,
                    SurfaceInput onPress) {
    // The brush size is the same at the start and on each press, so one value per step is enough.
    StepSurface s;
    s.surface = surfaceOf(m);
    s.kind = kind;
    s.atStart = SurfaceInput::OffAndScratchingOff;
    s.onPress = onPress;
    s.onRelease = SurfaceInput::OffAndScratchingOff;
    s.brushAtStart = s.brushOnPress = brush;
    return s;
  };
  // Gives the settings the rows have in common; what differs from them is changed on the single
  // rows below, before they are copied into the table.
  auto row = [&](const Ref<PaintDragNew>& tool, std::vector<StepSurface> surfaces, bool eased) {
    RubStep step;
    step.tool = tool;
    step.surfaces = std::move(surfaces);
    step.slide = SlideIn{kRest, kSlideTime, 0, eased};
    step.away = SendAway{0.5f, 1.0f, Away::DownToY15};
    step.heart = heart;
    return step;
  };
  using K = SurfaceKind;
  // The steps with two surfaces under one tool, 5 and 7, use `both`; the steps with one surface
  // use `on`.
  const SurfaceInput on = SurfaceInput::On, both = SurfaceInput::OnAndScratching;

  RubStep dust = row(ToolStep1, {surface(PaintManagerStep1, K::ScrubOff, BrushScale1, on)}, true);
  RubStep soap = row(ToolStep3, {surface(PaintManagerStep3, K::PaintOn, BrushScale3, on)}, false);
  RubStep grated = row(ToolStep4, {surface(PaintManagerStep4, K::PaintOn, BrushScale4, on)}, false);
  RubStep rinse = row(ToolStep5,
                      {surface(PaintManagerStep5_A, K::ScrubOff, BrushScale5, both),
                       surface(PaintManagerStep5_B, K::ScrubOff, BrushScale5, both)},
                      false);
  for (StepSurface& s : rinse.surfaces) s.whenDone = SurfaceInput::OffAndScratchingOff;
  // The soap layers and the dust give way to the two foam pictures that this step rubs off.
  rinse.hideAtStart = {Soap, SoapGrinded4, Dust};
  rinse.showAtStart = {FoamToErase, FoamToErase2};
  // The filler rides in and out on its bucket.
  RubStep fill = row(ToolStep6, {surface(PaintManagerStep6, K::PaintOn, BrushScale6, on)}, false);
  // StartStep6 and Step6Done move the bucket, and a slide of the tool itself would pull it away
  // from the bucket that carries it.
  fill.slides = false;
  fill.away.to = Away::Stop;
  RubStep smooth = row(ToolStep7,
                       {surface(PaintManagerStep7_A, K::PaintOn, BrushScale7, both),
                        surface(PaintManagerStep7_B, K::ScrubOff, BrushScale7, both)},
                       false);
  // The plain filling is swapped for two pictures, one to be rubbed off and one to be painted on.
  smooth.hideAtStart = {CrackFill};
  smooth.showAtStart = {CrackFillToRemove, CrackFillingFix};
  RubStep dull = row(ToolStep8, {surface(PaintManagerStep8, K::ScrubOff, BrushScale8, on)}, true);
  RubStep back = row(ToolStep9, {surface(PaintManagerStep9, K::ScrubOff, BrushScale9, on)}, true);
  // The last step shows its heart at another spot than the other rub steps.
  back.heart = heart2;

  // The order must match rowOf: step 1 is row 0, step 3 is row 1, and step 9 is row 7. The rows
  // are copied here, so a later change to a local row would have no effect.
  steps_.steps = {dust, soap, grated, rinse, fill, smooth, dull, back};

  using Link = kit::StepChain::Link;
  const float next = kNextStepDelay;
  // Link 2 has no rub row and no flag, as the rubbish is counted elsewhere. Link 9 names no next
  // step, because Step9Done finishes the level itself.
  chain_.links = {
      Link(1).rub(rowOf(1)).flag(isStep1Done).then("StartStep2", next),
      Link(2).then("StartStep3", kAfterBinDelay),
      Link(3).rub(rowOf(3)).flag(isStep3Done).then("StartStep4", next),
      Link(4).rub(rowOf(4)).flag(isStep4Done).then("StartStep5", next).hintAtEnd(1),
      Link(5).rub(rowOf(5)).flag(isStep5Done).then("StartStep6", next).fades(kCardFadeTime),
      Link(6).rub(rowOf(6)).flag(isStep6Done).then("StartStep7", next),
      Link(7).rub(rowOf(7)).flag(isStep7Done).then("StartStep8", next),
      Link(8).rub(rowOf(8)).flag(isStep8Done).then("StartStep9", next).hintAtEnd(2),
      Link(9).rub(rowOf(9)).flag(isStep9Done),
  };
}

void Level20::start() {
  // The rubbish waits for its step from the first frame.
  for (auto& d : AllFruits)
    if (BasicDrag* drag = d.get()) drag->canDrag = false;
  // The table has to be there before the routine starts, since both prepareAll and StartStep1 read
  // it.
  buildSteps();
  startRoutine(startSequence());
}

// Brings surfaces and pictures to their starting state before the first tool comes in. The two
// waits put step 1 at 1.05 s after beginLevel.
Routine Level20::startSequence() {
  beginLevel();
  co_await wait(kPrepareDelay);
  kit::scratch::prepareAll(steps_.steps);
  // Dust and Crackbg are in neither list, so they keep the state they have in the level data until
  // steps 5 and 6 hide them.
  for (auto& o : {Soap, SoapGrinded4, CrackFill, CrackFillingFix, SofaDull, DustBack})
    kit::setActive(o, true);
  for (auto& o : {FoamToErase, FoamToErase2, CrackFillToRemove}) kit::setActive(o, false);
  co_await wait(kFirstStepDelay);
  StartStep1();
}

// Takes rub steps only: rowOf(2) gives 0, the row of step 1, so step 2 must not come through here.
// With an empty table the range check ends the call.
void Level20::startRubStep(int step) {
  const size_t row = rowOf(step);
  if (row >= steps_.steps.size()) return;
  const RubStep& r = steps_.steps[row];
  // A paint-on layer of steps 3, 4 and 6 starts hidden again.
  if (step == 3 || step == 4 || step == 6) kit::scratch::prepareAll({r}, false);
  chain_.start(step);
  // Sound is allowed only from the start of the step to its end, where endRubStep takes the
  // permission back.
  if (soundsWhileUsed(step))
    if (PaintDragNew* t = r.tool.get()) t->canStartAudio = true;
}

// The bin slides in while the rubbish, locked since start, becomes draggable. No rub row is
// involved, so this does not go through startRubStep.
void Level20::StartStep2() {
  if (GameObject* bin = Dustbin.get()) {
    Tweens::kill(&bin->transform());
    Tweens::localMoveX(&bin->transform(), kBinInX, kBinTime).setEase(Ease::OutBack);
  }
  for (auto& d : AllFruits)
    if (BasicDrag* drag = d.get()) drag->canDrag = true;
}

void Level20::StartStep6() {
  startRubStep(6);
  if (Transform* b = Bucket.get()) {
    // A tween still running on the bucket would pull against the new move, so it is ended first;
    // Step6Done does the same before sending the bucket out.
    Tweens::kill(b);
    Tweens::localMove(b, kRest, kSlideTime).setEase(Ease::OutBack);
  }
}

// The work is given to the chain as a callback and not run directly, so the chain decides whether
// the step's end counts. The callback captures its values by reference and may therefore run only
// during this call.
bool Level20::endRubStep(int step, const std::function<void()>& own) {
  return chain_.done(step, [&] {
    if (soundsWhileUsed(step))
      if (PaintDragNew* t = steps_.steps[rowOf(step)].tool.get()) t->canStartAudio = false;
    // Steps 3, 4, 5 and 8 pass no work of their own, and calling an empty std::function would
    // throw.
    if (own) own();
  });
}

void Level20::Step1Done() {
  endRubStep(1, [] { Log::info("Step 1 Done"); });
}

// Called once for each piece. When countUp reports the goal as reached, Step2Done follows 1 s
// later, and step 3 another 2 s after that.
void Level20::TrashThrown() {
  if (kit::countUp(trashThrown, trashTotal, trashDone)) invoke("Step2Done", kNextStepDelay);
}

void Level20::Step2Done() {
  // The bin's exit, the heart and the sound sit inside the callback, so they are tied to the chain
  // accepting the end of step 2.
  chain_.done(2, [this] {
    if (GameObject* bin = Dustbin.get()) {
      Tweens::kill(&bin->transform());
      Tweens::localMoveX(&bin->transform(), kBinOutX, kBinTime)
          .setDelay(kBinOutDelay)
          .setEase(Ease::InBack);
    }
    kit::popHeart(Heart);
    StepCompletionSFX();
  });
}

void Level20::Step6Done() {
  // The bucket leaves with the filler; the crack's background goes.
  endRubStep(6, [this] {
    if (Transform* b = Bucket.get()) {
      Tweens::kill(b);
      // The delay of 0.5 s and the move of 0.5 s end together with the 1 s pause before step 7, so
      // the bucket is out when the next tool comes. It keeps its resting height of -3.5.
      Tweens::localMove(b, {kBucketOutX, kRest.y, 0}, kSlideTime)
          .setDelay(0.5f)
          .setEase(Ease::InBack);
    }
    kit::setActive(Crackbg, false);
  });
}

void Level20::Step7Done() {
  // The smoothed filler's picture fades a second after the rest.
  endRubStep(7, [this] {
    // This layer fades from 1 s to 2 s, so it is still fading when step 8 starts at 1 s; the other
    // one is gone by then.
    kit::scratch::fadeCard(PaintManagerStep7_A, 0, kCardFadeTime, 1.0f);
    kit::scratch::fadeCard(PaintManagerStep7_B, 0, kCardFadeTime);
  });
}

void Level20::Step9Done() {
  // Finishing inside the callback ties the end of the level to the chain accepting step 9.
  endRubStep(9, [this] { finishLevel(kFinishDelay); });
}

void Level20::StepDone_Heart() {
  kit::showCompletionHeart(kHeartAt);
}

void Level20::StepDone_Heart2() {
  kit::showCompletionHeart(kHeart2At);
}

void Level20::StepCompletionSFX() {
  // The rub steps do not call this from their Done methods here; Step2Done does, because it has no
  // rub tool.
  kit::safely("step completion sound", [this] { playClip(0, kDoneClip); });
}

}  // namespace spruce
