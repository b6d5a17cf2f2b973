/*
 * Adds level 33's extras to a scratch surface whose rubbing is run by ScratchWrapper: the
 * constructor fills in settings_ for the base class, and the overrides hook into its enable, tool
 * contact and heart steps. Tool contact can start a pair of fades that run once, while the trigger
 * callbacks show and hide another sprite on every entry and exit of the tool.
 */
#include "game/levels/level33/Level33_ScratchSurface.h"

#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level33/Level33.h"
#include "game/scratch/EraseProgress.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level33_ScratchSurface)

namespace {
constexpr float kFadeOutTime = 2.0f, kFadeInTime = 3.0f, kShowTime = 1.0f;
}

Level33_ScratchSurface::Level33_ScratchSurface() {
  settings_.setupDelay = 0.5f;
  settings_.setup = Setup::ModeFillOrClear;
  settings_.retireToolOnComplete = false;
  settings_.resetDelay = 0.25f;
  settings_.colliderOnAtReset = true;
  settings_.unbindOnlyWhenDestroyed = true;
  settings_.completeLogLine = "Complete";
}

void Level33_ScratchSurface::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("fadeDuringDrag", fadeDuringDrag);
  f("fadeOutSp", fadeOutSp);
  f("fadeInSp", fadeInSp);
  f("showSpOnDrag", showSpOnDrag);
  f("spToShow", spToShow);
}

void Level33_ScratchSurface::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  const std::string me = "Level33_ScratchSurface on '" + gameObject().name + "': ";
  if (fadeDuringDrag && !fadeOutSp && !fadeInSp)
    problems.push_back(me + "fadeDuringDrag has neither fadeOutSp nor fadeInSp to fade");
  if (showSpOnDrag && !spToShow) problems.push_back(me + "showSpOnDrag has no spToShow");
}

void Level33_ScratchSurface::onEnable() {
  const bool first = !firstShown_ && !isDone;
  firstShown_ = true;
  Super::onEnable();
  SpriteRenderer* picture = surfaceImg.get();
  // Only a picture that is being drawn now is hidden, so one that was switched off on purpose is
  // not switched on by the delayed call below.
  if (!first || mode != Rubsheet::ScratchMode::Restore || !picture || !picture->enabled()) return;
  // Drawn again just after the set-up, which runs first at the same time.
  picture->setEnabled(false);
  Ref<SpriteRenderer> keep = surfaceImg;
  // Uses the same delay as the set-up. Super::onEnable() has to come first, so that the set-up is
  // queued ahead of this call and the picture is already cleared when it is drawn again.
  Tweens::delayedCall(
      settings_.setupDelay,
      [keep] {
        if (SpriteRenderer* r = keep.get()) r->setEnabled(true);
      },
      this);
}

void Level33_ScratchSurface::heartAt(Vec3 at) {
  if (Level33* l = thisLevel ? thisLevel.get() : Level33::instance.get())
    l->HeartCompletion(at);
  else
    Super::heartAt(at);
}

void Level33_ScratchSurface::toolContact(bool soundDue) {
  if (!soundDue || !fadeDuringDrag || fadesStarted_) return;
  EraseProgress* reader = eraseProgress.get();
  // Progress falls as the surface is rubbed: 0.26 returns here, while exactly 0.25 goes on and
  // starts the fades. It is read only on contacts with soundDue set, and no longer once the fades
  // have started.
  if (!reader || reader->GiveProgress() > kFadeBelow) return;
  fadesStarted_ = true;
  if (SpriteRenderer* out = fadeOutSp.get()) Tweens::fade(out, 0, kFadeOutTime);
  if (SpriteRenderer* in = fadeInSp.get()) Tweens::fade(in, 1, kFadeInTime);
}

void Level33_ScratchSurface::showOnDrag(float alpha) {
  if (!showSpOnDrag || isCompleted) return;
  if (SpriteRenderer* sr = spToShow.get()) {
    // Stops the fade still running from the last entry or exit; otherwise a quick in and out
    // within the one second fade would leave two tweens pulling the alpha towards 1 and 0.
    Tweens::kill(sr);
    Tweens::fade(sr, alpha, kShowTime);
  }
}

void Level33_ScratchSurface::onTriggerEnter2D(Collider2D& other) {
  if (isTool(other)) showOnDrag(1);
}

void Level33_ScratchSurface::onTriggerExit2D(Collider2D& other) {
  if (isTool(other)) showOnDrag(0);
}

}  // namespace spruce
