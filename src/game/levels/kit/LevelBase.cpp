/*
 * Gives levels a shared start, finish and reporting. beginLevel() starts the music, resets the
 * hint, records the start and installs the skip handler; finishLevel() schedules a finish method
 * by name, and LevelComplete() is the latched end. Skipping and completing both pass through
 * RecordLevelCompleteEvent(). Where there is no GameManager, the steps that need it are left out
 * and the rest still runs.
 */
#include "game/levels/kit/LevelBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/core/GameManager.h"
#include "game/core/MusicSource.h"
#include "game/levels/kit/LevelKit.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(LevelBase, m("LevelComplete", &LevelBase::LevelComplete);
                m("RecordLevelStartEvent", &LevelBase::RecordLevelStartEvent);
                m("RecordLevelCompleteEvent", &LevelBase::RecordLevelCompleteEvent);)

void LevelBase::fields(Fields& f) {
  Super::fields(f);
  f("level_BG_Music", level_BG_Music);
  f("AllClips", AllClips);
}

namespace {
// Whether `item` is in `list`.
template <class T>
bool listed(const std::vector<Ref<T>>& list, const T* item) {
  return std::any_of(list.begin(), list.end(), [item](const Ref<T>& r) { return r.get() == item; });
}
}  // namespace

// Compares the object tree with the lists in one direction: an item under the root that is not
// listed is reported, while a list entry from elsewhere is not.
void LevelBase::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  const GameObject& root = gameObject();
  for (const BasicDrag* d : root.getComponentsInChildren<BasicDrag>(true))
    if (!listed(AllDrags, d))
      problems.push_back("item '" + d->gameObject().name + "' is missing from AllDrags");
  for (const PaintDragNew* t : root.getComponentsInChildren<PaintDragNew>(true))
    if (!listed(AllDrags2, t))
      problems.push_back("rub tool '" + t->gameObject().name + "' is missing from AllDrags2");
  // Non-looping sources are passed over, as they end by themselves; a loop plays until something
  // stops it.
  for (const AudioSource* s : root.getComponentsInChildren<AudioSource>(true))
    if (s->loop && !listed(DisableSfxOnCompleteFail, s))
      problems.push_back("looping sound '" + s->gameObject().name +
                         "' is missing from DisableSfxOnCompleteFail");
}

void LevelBase::RecordLevelStartEvent() {
  kit::recordThemeEventOnce(keyWord(), themeWord(), "Start");
}

void LevelBase::RecordLevelCompleteEvent() {
  kit::recordThemeEventOnce(keyWord(), themeWord(), "Complete");
}

void LevelBase::LevelComplete() {
  // Latched before anything is recorded, so a second call, say from two scheduled finishes,
  // neither records nor completes again.
  if (levelCompleteRan_) return;
  levelCompleteRan_ = true;
  RecordLevelCompleteEvent();
  if (GameManager* g = kit::gm()) g->Complete();
}

void LevelBase::beginLevel(bool countsSteps) {
  kit::safely("level music", [this] {
    if (MusicSource* m = MusicSource::instance.get()) m->PlayMusic(level_BG_Music);
  });
  setHint(0);
  // When steps are not counted, the manager's StepNumber keeps whatever value it had.
  if (countsSteps) setStepNumber(1);
  RecordLevelStartEvent();
  if (GameManager* g = kit::gm()) {
    Ref<LevelBase> self = this;
    // Assigned, not added, so a handler left by an earlier level is replaced; the Ref makes this
    // one do nothing once the level is gone.
    g->OnSkipCalledEvent.assign([self] {
      if (LevelBase* l = self.get()) l->RecordLevelCompleteEvent();
    });
  }
}

void LevelBase::HeartCompletion(engine::Vec3 targetPos) const {
  kit::showCompletionHeart(targetPos);
  kit::playShine(targetPos);
}

void LevelBase::ShineCompletion(engine::Vec3 targetPos) const {
  kit::playShine(targetPos);
}

void LevelBase::sendStepEvent(std::string_view part) const {
  kit::sendStepEvent(themeWord(), part);
}

void LevelBase::setHint(int n) const {
  if (GameManager* g = kit::gm()) g->HintNumber = n;
}

void LevelBase::setStepNumber(int n) const {
  if (GameManager* g = kit::gm()) g->StepNumber = n;
}

void LevelBase::finishLevel(float delay, bool lockPlay, const std::string& finishName) {
  if (lockPlay)
    if (GameManager* g = kit::gm()) {
      // Set now and not after the delay, so the game already counts as complete and paused while
      // the finish is pending.
      g->isComplete = true;
      g->isPaused = true;
    }
  invoke(finishName, delay);
}

void LevelBase::playClip(int source, int clip, float delay) const {
  auto* c = kit::at(AllClips, clip, "Level '" + gameObject().name + "'", "AllClips");
  // No clip at that index means no sound, and the caller carries on.
  if (!c) return;
  kit::safely("level sound", [&] {
    if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(source, *c, delay);
  });
}

}  // namespace spruce
