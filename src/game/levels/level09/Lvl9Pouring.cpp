/*
 * Moves juice from a jug into glasses, then from glass to glass, while a glass is held down. A
 * press on a Lvl9PourGlass makes the Lvl9PouringManager tween the pouring vessel over it; when the
 * tilt ends canPour turns true, and update shifts juice each frame until the release, a full
 * target or an empty source. currentPour tells the jug phase from the glass phase, and JugDone
 * switches it. The manager keeps the phase and the indices, each glass its own amount, masks,
 * stream and drawing order. CheckForALlLiquids ends the step once the amounts are all in the band.
 */
#include "game/levels/level09/Lvl9Pouring.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level09/Level9.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl9PouringManager, m("EnableStraws", &Lvl9PouringManager::EnableStraws);
                m("LevelComplete", &Lvl9PouringManager::LevelComplete);
                m("StopPouring", &Lvl9PouringManager::StopPouring);
                m("CheckForALlLiquids", &Lvl9PouringManager::CheckForALlLiquids);)
SPRUCE_REGISTER(Lvl9PourGlass, m("StartLiquid", &Lvl9PourGlass::StartLiquid);
                m("StopLiquid", &Lvl9PourGlass::StopLiquid);
                m("IncreaseOrder", &Lvl9PourGlass::IncreaseOrder);
                m("ResetOrder", &Lvl9PourGlass::ResetOrder);)

namespace {
// These time a pour: the vessel arrives after 1, its turn and the mask's tilt run from 0.3 to 1.3,
// and the level moves from 0.5 to 1.5. Pouring begins when the tilt ends, so a press shorter than
// 1.3 moves no juice.
constexpr float kMoveTime = 1, kTiltDelay = 0.3f, kLevelDelay = 0.5f;
constexpr float kSoundFade = 0.5f;
constexpr float kJugNearlyEmpty = 0.1f;
constexpr int kPressClip = 3, kPressClipSource = 1;
constexpr int kRaise = 50;
constexpr float kFinishLevelY = 2.14f, kSippedLevelY = 0.7f;

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
// Blends only the z of two euler triples. With a the empty angle and b the full one, an amount of
// 0.25 lies a quarter of the way from empty to full.
float lerpZ(Vec3 a, Vec3 b, float t) {
  return a.z + (b.z - a.z) * t;
}

// A transform moved and turned (local) onto another's local pose.
void moveOnto(Transform* t, const Transform& pose, float turnDelay) {
  // Old tweens go first, or a vessel still on its way home would be pulled to two poses at once.
  // Local values are copied, so the pose fits only if both transforms have matching parents.
  Tweens::kill(t);
  Tweens::localMove(t, pose.localPosition(), kMoveTime);
  Tweens::localRotate(t, pose.localRotationZ(), kMoveTime).setDelay(turnDelay);
}
}  // namespace

// The manager ---------------------------------------------------------------------------------

void Lvl9PouringManager::fields(Fields& f) {
  Super::fields(f);
  f("PourSfx", PourSfx);
  f("AllGlasses", AllGlasses);
  f("AllGlassesStarts", AllGlassesStarts);
  f("AllGlassesTargets", AllGlassesTargets);
  f("Straws", Straws);
  f("Thumb", Thumb);
  f("Jug", Jug);
  f("JugStart", JugStart);
  f("JugTargets", JugTargets);
  f("JugJuiceMask", JugJuiceMask);
  f("JugJuiceMaskProgress", JugJuiceMaskProgress);
  f("JugMaskStartRot", JugMaskStartRot);
  f("JugMaskTargetRot", JugMaskTargetRot);
  f("JugMaskLastRot", JugMaskLastRot);
  f("firstY", firstY);
  f("startY", startY);
  f("targetY", targetY);
  f("pourRate", pourRate);
  f("juiceAmount", juiceAmount);
}

void Lvl9PouringManager::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  // The three pose lists run parallel to AllGlasses: entry i of each belongs to glass i.
  size_t n = AllGlasses.size();
  kit::requireSet(problems, "AllGlasses", AllGlasses);
  kit::requireCount(problems, "AllGlassesStarts", AllGlassesStarts, n);
  kit::requireCount(problems, "AllGlassesTargets", AllGlassesTargets, n);
  kit::requireCount(problems, "JugTargets", JugTargets, n);
  kit::requireSet(problems, "AllGlassesStarts", AllGlassesStarts);
  kit::requireSet(problems, "AllGlassesTargets", AllGlassesTargets);
  kit::requireSet(problems, "JugTargets", JugTargets);
  if (!Jug || !JugStart) problems.push_back("Jug or JugStart is not set");
  if (!JugJuiceMask || !JugJuiceMaskProgress)
    problems.push_back("JugJuiceMask or JugJuiceMaskProgress is not set");
  if (pourRate <= 0) problems.push_back("pourRate " + std::to_string(pourRate) + " pours nothing");
  // A glass passes its glassIndex to StartPouring, which looks up the glass and its poses with it,
  // so a wrong one would fill another glass than the one pressed.
  for (size_t i = 0; i < n; ++i)
    if (AllGlasses[i] && AllGlasses[i]->glassIndex != int(i))
      problems.push_back("the glass '" + AllGlasses[i]->gameObject().name + "' has glassIndex " +
                         std::to_string(AllGlasses[i]->glassIndex) + ", not its place " +
                         std::to_string(i));
  // The jug pours from juiceAmount down to about 0.1; shared out, every glass must be able to
  // land in the band, and the glasses must hold it all.
  float delivered = juiceAmount - kJugNearlyEmpty;
  // A jug of 1 delivers about 0.9. Three glasses can take 0.84 to 0.96, so that fits; two take at
  // most 0.64 and are reported. The 1e-4 absorbs float rounding at the ends.
  if (n == 0 || delivered < float(n) * kJuiceBandLow - 1e-4f ||
      delivered > float(n) * kJuiceBandHigh + 1e-4f)
    problems.push_back("the jug pours about " + std::to_string(delivered) + " into " +
                       std::to_string(n) +
                       " glasses: not every glass can end between 0.28 and 0.32");
  // A filled glass turns the jug away, so if the glasses were full before the jug came down to
  // 0.1, JugDone would never run and the glass phase would never begin.
  for (auto& g : AllGlasses) {
    if (!g) continue;
    if (g->maxJuiceAmount < kJuiceBandHigh)
      problems.push_back("the glass '" + g->gameObject().name + "' holds " +
                         std::to_string(g->maxJuiceAmount) + ", below the band's top 0.32");
    else if (float(n) * g->maxJuiceAmount < delivered)
      problems.push_back("the glasses hold " + std::to_string(float(n) * g->maxJuiceAmount) +
                         " in all, less than the jug pours");
  }
}

Lvl9PourGlass* Lvl9PouringManager::glass(int i) const {
  auto* g = kit::at(AllGlasses, i, "Lvl9PouringManager", "AllGlasses");
  return g ? g->get() : nullptr;
}

// Makes the glasses pressable and shows their band markers. Each glass's own start hides its
// marker, so it has to run before this one or the marker would stay hidden.
void Lvl9PouringManager::start() {
  for (auto& g : AllGlasses) {
    if (!g) continue;
    Lvl9PourGlass* pg = g.get();
    kit::safely("glass collider", [pg] {
      if (auto* c = pg->getComponent<Collider2D>()) c->setEnabled(true);
    });
    if (pg->GlassJuiceIndicator) pg->GlassJuiceIndicator->gameObject().setActive(true);
  }
  kit::setActive(Thumb, true);
}

// Lets the pour begin only when the mask's tilt completes, in step with the vessel's own turn.
// Without a mask no tween completes, and the press pours nothing.
void Lvl9PouringManager::pourStartsWhenTilted(Transform* mask, Vec3 rot) {
  if (!mask) return;
  Tweens::kill(mask);
  Ref<Lvl9PouringManager> self = this;
  Tweens::localRotate(mask, rot.z, kMoveTime).setDelay(kTiltDelay).onComplete([self] {
    if (!self) return;
    self->canPour = true;
    if (AudioSource* s = self->PourSfx.get()) {
      // A fade left from the last pour would go on lowering the volume and then switch the sound
      // off, so it is killed before the volume returns to 1.
      Tweens::kill(s);
      s->gameObject().setActive(true);
      s->volume = 1;
    }
  });
}

// Sets a pour up without moving any juice: it picks the source, sends it over glass i and leaves
// the rest to the tilt's completion and update. A glass marked filled is turned away before
// currentGlass changes.
void Lvl9PouringManager::StartPouring(int i) {
  Lvl9PourGlass* target = glass(i);
  if (!target || target->glassFilled) return;
  currentGlass = i;
  if (currentPour == CurrentPour::Jug) {
    auto* pose = kit::at(JugTargets, i, "Lvl9PouringManager", "JugTargets");
    if (!pose || !*pose || !Jug) return;
    moveOnto(Jug.get(), **pose, kTiltDelay);
    if (Transform* level = JugJuiceMaskProgress.get()) {
      Tweens::kill(level);
      Tweens::localMoveY(level, firstY, kMoveTime).setDelay(kLevelDelay);
    }
    // Uses the same formula as pourFromJug, so the mask does not jump when the pour takes over. A
    // full jug gives JugMaskTargetRot, an empty one JugMaskLastRot.
    pourStartsWhenTilted(JugJuiceMask.get(),
                         {0, 0, lerpZ(JugMaskLastRot, JugMaskTargetRot, clamp01(juiceAmount))});
  } else {
    // The field keeps the -1 when no other glass is fuller, and with it pourFromGlass and
    // GlassDone do nothing for this press.
    mostFilledIndex = GiveMostFilledGlassIndex(i);
    if (mostFilledIndex == -1) return;
    Lvl9PourGlass* source = glass(mostFilledIndex);
    auto* pose = kit::at(AllGlassesTargets, i, "Lvl9PouringManager", "AllGlassesTargets");
    if (!source || !pose || !*pose) {
      mostFilledIndex = -1;
      return;
    }
    moveOnto(&source->transform(), **pose, kTiltDelay);
    if (Transform* level = source->JuiceMaskProgress.get()) {
      Tweens::kill(level);
      Tweens::localMoveY(level, source->startY, kMoveTime).setDelay(kLevelDelay);
    }
    // The raw amount is the blend factor here, not its share of the capacity: a glass holding 0.5
    // starts halfway between the two angles even if 0.5 is all it can hold.
    pourStartsWhenTilted(source->JuiceMask.get(), {0, 0,
                                                   lerpZ(source->MaskLastRot, source->MaskTargetRot,
                                                         clamp01(source->glassJuiceProgress))});
  }
  kit::setActive(Thumb, false);
}

// The search starts from the current glass's own amount. With 0.2, 0.4 and 0.4, current 0 gives 1,
// while current 1 gives -1, since 0.4 is not above 0.4.
int Lvl9PouringManager::GiveMostFilledGlassIndex(int current) const {
  int best = -1;
  float most = 0;
  if (current >= 0 && current < int(AllGlasses.size()) && AllGlasses[size_t(current)])
    most = AllGlasses[size_t(current)]->glassJuiceProgress;
  for (int k = 0; k < int(AllGlasses.size()); ++k) {
    if (k == current || !AllGlasses[size_t(k)]) continue;
    if (AllGlasses[size_t(k)]->glassJuiceProgress > most) {
      most = AllGlasses[size_t(k)]->glassJuiceProgress;
      best = k;
    }
  }
  return best;
}

void Lvl9PouringManager::update() {
  // Nothing pours once the level is done, nor while a pop-up holds the game.
  if (isDone || kit::inputRefused()) return;
  float dt = float(Time::deltaTime());
  if (currentPour == CurrentPour::Jug)
    pourFromJug(dt);
  else
    pourFromGlass(dt);
}

// The jug loses what the glass gains: a pourRate of 0.1 at 60 frames a second is about 0.0017 per
// frame. The limit is tested after the subtraction, so the jug may finish a little under 0.1.
void Lvl9PouringManager::pourFromJug(float dt) {
  Lvl9PourGlass* target = glass(currentGlass);
  if (jugPourDone || !target || target->glassFilled || !canPour) return;
  juiceAmount -= pourRate * dt;
  if (Transform* mask = JugJuiceMask.get())
    mask->setLocalRotationZ(lerpZ(JugMaskLastRot, JugMaskTargetRot, clamp01(juiceAmount)));
  target->glassJuiceProgress =
      std::min(target->glassJuiceProgress + pourRate * dt, target->maxJuiceAmount);
  target->UpdateJuiceMask();
  if (target->glassJuiceProgress >= target->maxJuiceAmount)
    GlassFilled();
  else if (juiceAmount <= kJugNearlyEmpty)
    JugDone();
}

void Lvl9PouringManager::pourFromGlass(float dt) {
  Lvl9PourGlass* target = glass(currentGlass);
  if (!target || target->glassFilled || mostFilledIndex == -1) return;
  // No juice moves while the source is still tilting or going home, but the amounts are still
  // tested, so glasses that are all in the band finish the step.
  if (!canPour) return CheckForALlLiquids();
  Lvl9PourGlass* source = glass(mostFilledIndex);
  if (!source) return;
  source->glassJuiceProgress -= pourRate * dt;
  // Having lost juice, the source can be filled again; left marked, it would be refused by
  // StartPouring.
  source->glassFilled = false;
  if (Transform* mask = source->JuiceMask.get())
    mask->setLocalRotationZ(
        lerpZ(source->MaskLastRot, source->MaskTargetRot, clamp01(source->glassJuiceProgress)));
  target->glassJuiceProgress =
      std::min(target->glassJuiceProgress + pourRate * dt, target->maxJuiceAmount);
  target->UpdateJuiceMask();
  if (target->glassJuiceProgress >= target->maxJuiceAmount) {
    target->glassFilled = true;
    GlassDone();
  } else if (source->glassJuiceProgress <= 0) {
    GlassDone();
  } else {
    CheckForALlLiquids();
  }
}

void Lvl9PouringManager::fadeOutPourSound() {
  AudioSource* s = PourSfx.get();
  if (!s) return;
  Ref<AudioSource> sound = s;
  Tweens::kill(s);
  Tweens::fade(s, 0, kSoundFade).onComplete([sound] {
    if (sound) sound->gameObject().setActive(false);
  });
}

// Ends a jug pour into a glass that has reached its capacity; the phase stays the same. Only the
// jug itself goes home here, and its level and tilt masks settle when the release calls
// StopPouring.
void Lvl9PouringManager::GlassFilled() {
  canPour = false;
  if (Jug && JugStart) moveOnto(Jug.get(), *JugStart, 0);
  if (Lvl9PourGlass* target = glass(currentGlass)) {
    target->glassFilled = true;
    target->StopLiquid();
  }
  fadeOutPourSound();
}

void Lvl9PouringManager::JugDone() {
  canPour = false;
  jugPourDone = true;
  if (Transform* level = JugJuiceMaskProgress.get()) {
    Tweens::kill(level);
    Tweens::localMoveY(level, targetY, 0.5f);
  }
  if (Transform* tilt = JugJuiceMask.get()) {
    Tweens::kill(tilt);
    Tweens::localRotate(tilt, JugMaskStartRot.z, kMoveTime);
  }
  if (Transform* jug = Jug.get(); jug && JugStart) {
    Tweens::kill(jug);
    Tweens::localMove(jug, JugStart->localPosition(), kMoveTime);
    Ref<Transform> j = jug;
    // Back upright, it leaves for good.
    Tweens::localRotate(jug, JugStart->localRotationZ(), kMoveTime).onComplete([j] {
      if (!j) return;
      Tweens::kill(j.get());
      Tweens::localMoveX(j.get(), -10, 1).setEase(Ease::InBack);
    });
  }
  fadeOutPourSound();
  // The phase has to change before the check below. If the glasses are already all in the band,
  // that check calls StopPouring, whose jug branch would kill the tweens that send the jug away.
  // In the glass phase it calls GlassDone instead, which returns because no source has been chosen
  // yet.
  currentPour = CurrentPour::Glass;
  if (Level9* l = Level9::instance.get()) kit::sendStepEvent(l->themeWord(), "4");
  if (Lvl9PourGlass* target = glass(currentGlass)) target->StopLiquid();
  CheckForALlLiquids();
}

// Sends the source glass home. It can run twice for one press, at the limit and again on release:
// mostFilledIndex stays set, so the second run sends the same glass to the same pose again.
void Lvl9PouringManager::GlassDone() {
  if (mostFilledIndex == -1) return;
  canPour = false;
  if (Lvl9PourGlass* source = glass(mostFilledIndex)) {
    // Back at rest the source shows what it holds, on the same scale as a glass being filled.
    if (Transform* level = source->JuiceMaskProgress.get()) {
      Tweens::kill(level);
      Tweens::localMoveY(level, source->restLevelY(), kMoveTime);
    }
    if (Transform* tilt = source->JuiceMask.get()) {
      Tweens::kill(tilt);
      Tweens::localRotate(tilt, source->MaskStartRot.z, kMoveTime);
    }
    if (auto* home =
            kit::at(AllGlassesStarts, mostFilledIndex, "Lvl9PouringManager", "AllGlassesStarts");
        home && *home)
      moveOnto(&source->transform(), **home, 0);
    source->ResetOrder();
  }
  if (Lvl9PourGlass* target = glass(currentGlass)) target->StopLiquid();
  fadeOutPourSound();
}

void Lvl9PouringManager::StopPouring() {
  if (currentPour == CurrentPour::Glass) return GlassDone();
  canPour = false;
  float t = clamp01(juiceAmount);
  if (Transform* level = JugJuiceMaskProgress.get()) {
    Tweens::kill(level);
    // startY is the jug's full height and targetY its empty one: with 0.4 left the level settles
    // 40 percent of the way from targetY to startY. A glass's startJuiceY and targetJuiceY run the
    // other way, from empty to full.
    Tweens::localMoveY(level, targetY + t * (startY - targetY), kMoveTime);
  }
  // Killing the tilt also cancels a pour that has not started yet.
  if (Transform* tilt = JugJuiceMask.get()) {
    Tweens::kill(tilt);
    Tweens::localRotate(tilt, lerpZ(JugMaskLastRot, JugMaskStartRot, t), kMoveTime);
  }
  if (Jug && JugStart) moveOnto(Jug.get(), *JugStart, 0);
  fadeOutPourSound();
}

// A single unset glass keeps the step from ending, which is also why the second loop needs no null
// test.
void Lvl9PouringManager::CheckForALlLiquids() {
  if (isDone || AllGlasses.empty()) return;
  for (auto& g : AllGlasses)
    if (!g || !inJuiceBand(g->glassJuiceProgress)) return;
  // Stops update and makes later calls return at once, so the step event and the two invokes
  // happen once.
  isDone = true;
  StopPouring();
  // Both strings match names registered at the top. The straws come at 1; the sinking level in
  // EnableStraws waits 0.5 and takes 2.5, so it ends at 4, just when LevelComplete is due.
  invoke("EnableStraws", 1);
  invoke("LevelComplete", 4);
  for (auto& g : AllGlasses) {
    if (Transform* level = g->JuiceMaskProgress.get()) {
      // Comes after StopPouring, because GlassDone may just have started a level tween on the
      // source glass, which this one replaces.
      Tweens::kill(level);
      Tweens::localMoveY(level, kFinishLevelY, 0.1f);
    }
    if (SpriteRenderer* stream = g->LiquidSR.get()) {
      Tweens::kill(stream);
      Tweens::fade(stream, 0, 1);
    }
  }
  if (Level9* l = Level9::instance.get()) kit::sendStepEvent(l->themeWord(), "5");
  if (GameManager* gm = kit::gm()) {
    gm->isComplete = true;
    gm->isPaused = true;
  }
}

void Lvl9PouringManager::EnableStraws() {
  for (auto& s : Straws) kit::setActive(s, true);
  for (auto& g : AllGlasses) {
    if (!g) continue;
    if (Transform* level = g->JuiceMaskProgress.get()) {
      Tweens::kill(level);
      Tweens::localMoveY(level, kSippedLevelY, 2.5f).setDelay(0.5f);
    }
    if (g->GlassJuiceIndicator) g->GlassJuiceIndicator->gameObject().setActive(false);
  }
}

void Lvl9PouringManager::LevelComplete() {
  if (Level9* l = Level9::instance.get()) l->LevelComplete();
}

// A glass -------------------------------------------------------------------------------------

void Lvl9PourGlass::fields(Fields& f) {
  Super::fields(f);
  f("pouringManager", pouringManager);
  f("GlassJuiceIndicator", GlassJuiceIndicator);
  f("ColorReached", ColorReached);
  f("ColorOverflow", ColorOverflow);
  f("glassIndex", glassIndex);
  f("maxJuiceAmount", maxJuiceAmount);
  f("startJuiceY", startJuiceY);
  f("targetJuiceY", targetJuiceY);
  f("JuiceMask", JuiceMask);
  f("JuiceMaskProgress", JuiceMaskProgress);
  f("MaskStartRot", MaskStartRot);
  f("MaskTargetRot", MaskTargetRot);
  f("MaskLastRot", MaskLastRot);
  f("startY", startY);
  f("targetY", targetY);
  f("Shadow", Shadow);
  f("GB", GB);
  f("GF", GF);
  f("Juice", Juice);
  f("LiquidSR", LiquidSR);
  f("Masks", Masks);
  f("spriteOrderShadow", spriteOrderShadow);
  f("spriteOrderGB", spriteOrderGB);
  f("spriteOrderGF", spriteOrderGF);
  f("spriteOrderJuice", spriteOrderJuice);
  f("spriteOrderLiquid", spriteOrderLiquid);
  f("Liquid", Liquid);
}

void Lvl9PourGlass::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!pouringManager) problems.push_back("pouringManager is not set");
  if (!JuiceMask || !JuiceMaskProgress)
    problems.push_back("JuiceMask or JuiceMaskProgress is not set");
  if (!GlassJuiceIndicator) problems.push_back("GlassJuiceIndicator (the band marker) is not set");
  if (!Liquid || !LiquidSR) problems.push_back("Liquid or LiquidSR (the stream) is not set");
  if (maxJuiceAmount <= 0)
    problems.push_back("maxJuiceAmount " + std::to_string(maxJuiceAmount) + " holds nothing");
  kit::requireSet(problems, "Masks", Masks);
}

void Lvl9PourGlass::start() {
  if (SpriteRenderer* marker = GlassJuiceIndicator.get()) {
    marker->gameObject().setActive(false);
    marker->setColor({1, 1, 1, 1});
  }
  startRoutine(IndicatorColor());
}

Color Lvl9PourGlass::markerColor() const {
  if (inJuiceBand(glassJuiceProgress)) return ColorReached;
  if (glassJuiceProgress > kJuiceBandHigh) return ColorOverflow;
  return {1, 1, 1, 1};
}

// Polls the amount, so gains from either kind of pour and losses as a source all reach the marker,
// about 0.1 late at most.
Routine Lvl9PourGlass::IndicatorColor() {
  while (true) {
    co_await indicatorTime_;
    if (SpriteRenderer* marker = GlassJuiceIndicator.get()) marker->setColor(markerColor());
  }
}

void Lvl9PourGlass::onPointerDown() {
  if (kit::inputRefused()) return;
  Lvl9PouringManager* m = pouringManager.get();
  if (!m) return;
  m->StartPouring(glassIndex);
  if (m->currentPour == CurrentPour::Glass) IncreaseOrder();
  StartLiquid();
  if (Level9* l = Level9::instance.get()) l->playClip(kPressClipSource, kPressClip);
}

// Unlike the press, a release is not ignored while input is refused; otherwise the pour would go
// on after the pop-up with nothing held.
void Lvl9PourGlass::onPointerUp() {
  Lvl9PouringManager* m = pouringManager.get();
  if (!m) return;
  m->StopPouring();
  if (m->currentPour == CurrentPour::Glass) ResetOrder();
  StopLiquid();
}

// Orders are the base values plus raise, not the present ones plus raise, so repeated calls do not
// add up.
void Lvl9PourGlass::setOrders(int raise) {
  auto set = [](const Ref<SpriteRenderer>& sr, int order) {
    if (sr) sr->sortingOrder = order;
  };
  set(Shadow, spriteOrderShadow + raise);
  set(GB, spriteOrderGB + raise);
  set(GF, spriteOrderGF + raise);
  set(Juice, spriteOrderJuice + raise);
  set(LiquidSR, spriteOrderLiquid + raise);
  for (auto& mask : Masks) {
    if (!mask) continue;
    // The mask range moves with the juice: a base of 5 raised by 50 gives 55 in front and 54
    // behind. Raising the juice alone would take it out of that range.
    mask->frontSortingOrder = spriteOrderJuice + raise;
    mask->backSortingOrder = spriteOrderJuice + raise - 1;
  }
}

void Lvl9PourGlass::IncreaseOrder() {
  setOrders(kRaise);
  // A reset still waiting from an earlier release would lower the glass in the middle of the new
  // pour.
  if (currentCo) stopRoutine(currentCo);
  currentCo = {};
}

// Each call restarts the wait. It lasts 1, as long as kMoveTime, so a glass sent home has arrived
// when its order drops.
void Lvl9PourGlass::ResetOrder() {
  if (currentCo) stopRoutine(currentCo);
  currentCo = startRoutine(resetOrderLater());
  StopLiquid();
}

Routine Lvl9PourGlass::resetOrderLater() {
  co_await orderResetTime_;
  setOrders(0);
  currentCo = {};
}

// The stream starts at zero height and grows from 1 to 2 after the press, so it shows shortly
// before juice begins to move at 1.3.
void Lvl9PourGlass::StartLiquid() {
  Transform* stream = Liquid.get();
  if (!stream) return;
  Tweens::kill(stream);
  stream->setLocalPosition({-0.75f, 1, 0});
  stream->setLocalScale({-0.675f, 0, 0});
  Tweens::scaleY(stream, 1, 1).setDelay(1);
  Tweens::localMoveY(stream, -0.01748642f, 1).setDelay(1);
}

void Lvl9PourGlass::StopLiquid() {
  Transform* stream = Liquid.get();
  if (!stream) return;
  Tweens::kill(stream);
  Tweens::scaleY(stream, 0, 0.3f);
  Tweens::localMoveY(stream, -1.5f, 0.3f);
}

// With a capacity of 0.5, an amount of 0.3 gives 0.6 of the way from startJuiceY to targetJuiceY.
// The clamp covers a source whose last frame took it slightly below zero.
float Lvl9PourGlass::restLevelY() const {
  float full = maxJuiceAmount > 0 ? glassJuiceProgress / maxJuiceAmount : 0;
  return startJuiceY + clamp01(full) * (targetJuiceY - startJuiceY);
}

// Sets the height directly and kills no tween. If the glass was just poured from, its homeward
// level tween is over by then: that takes 1, and a new pour needs 1.3 to begin.
void Lvl9PourGlass::UpdateJuiceMask() {
  Transform* level = JuiceMaskProgress.get();
  if (!level) return;
  Vec3 p = level->localPosition();
  p.y = restLevelY();
  level->setLocalPosition(p);
}

}  // namespace spruce
