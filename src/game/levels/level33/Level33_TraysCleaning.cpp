/*
 * Runs the tray cleaning as a chain of handlers, each of which asks advance() whether its turn has
 * come and then starts the tweens that swap tools, foam and trays. stage_ moves on at once, while
 * the visible changes follow over the next seconds in tween callbacks. Tools slide to x 0 to be
 * used and to x 10 when finished, where they are locked and switched off. The chain ends when the
 * second tray has slid away and the level is told.
 */
#include "game/levels/level33/Level33_TraysCleaning.h"

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioController.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level33/Level33.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level33_TraysCleaning, m("Tray1Clicked", &Level33_TraysCleaning::Tray1Clicked);
                m("Tray1Foamed", &Level33_TraysCleaning::Tray1Foamed);
                m("Tray1Cleaned", &Level33_TraysCleaning::Tray1Cleaned);
                m("Step2FoamedTop", &Level33_TraysCleaning::Step2FoamedTop);
                m("Tray2Clicked", &Level33_TraysCleaning::Tray2Clicked);
                m("Tray2Foamed", &Level33_TraysCleaning::Tray2Foamed);
                m("Tray2Cleaned", &Level33_TraysCleaning::Tray2Cleaned);)

namespace {
using Step = Level33::LevelStep;

constexpr float kFoamShowDelay = 2.0f, kFoamShowTime = 0.1f;
constexpr float kSlide = 0.5f, kSlideDelay = 0.5f, kAwayX = 10;
constexpr float kTowelIn = 0.25f;
constexpr float kFoam1_1Time = 0.25f, kFoam1Fade = 6.0f, kFoam1FadeDelay = 0.5f;
constexpr float kFoam2Fade = 4.0f, kFoam2FadeDelay = 0.5f;
constexpr float kFlipDelay = 1.0f;
constexpr float kTray2AwayDelay = 0.25f;

void enableRenderer(const Ref<SpriteRenderer>& sr, bool on) {
  if (SpriteRenderer* r = sr.get()) r->setEnabled(on);
}
void fadeTo(const Ref<SpriteRenderer>& sr, float alpha, float time, float delay = 0) {
  if (SpriteRenderer* r = sr.get()) Tweens::fade(r, alpha, time).setDelay(delay);
}
// The rub tool on `t` no longer takes presses.
void lock(Transform* t) {
  PaintDragNew* tool = t ? t->getComponent<PaintDragNew>() : nullptr;
  if (!tool) return;
  // Both flags are cleared so that a drag in progress ends as well; the collider is then switched
  // off so that the tool gets no new presses while it slides away.
  tool->canDrag = false;
  tool->isDragging = false;
  Collider2D* c = tool->thisCollider.get();
  if (!c) c = tool->getComponent<Collider2D>();
  if (c) c->setEnabled(false);
}
// A local-x slide, then `after` (unless the object is gone by then).
void slideX(Transform* t, float x, float delay, std::function<void()> after = {}) {
  if (!t) return;
  Tween tw = Tweens::localMoveX(t, x, kSlide).setDelay(delay);
  if (after) tw.onComplete(std::move(after));
}
// Slides the object out to x 10 and switches it off on arrival, then runs `then`. With a null
// transform nothing is started and `then` never runs, so a step that hangs on it needs its object
// to be set.
void offWhenThere(Transform* t, float delay, std::function<void()> then = {}) {
  if (!t) return;
  Ref<GameObject> go = &t->gameObject();
  slideX(t, kAwayX, delay, [go, then] {
    kit::setActive(go, false);
    if (then) then();
  });
}
}  // namespace

void Level33_TraysCleaning::fields(Fields& f) {
  Super::fields(f);
  f("level33", level33);
  f("tray1", tray1);
  f("tray1_Fliped", tray1_Fliped);
  f("foam1", foam1);
  f("foam1_1", foam1_1);
  f("sprayTool1", sprayTool1);
  f("towelTool1", towelTool1);
  f("tray2", tray2);
  f("tray2_Fliped", tray2_Fliped);
  f("foam2_Top", foam2_Top);
  f("foam2_Top_erase", foam2_Top_erase);
  f("foam2", foam2);
  f("foam2_1", foam2_1);
  f("sprayTool2_Top", sprayTool2_Top);
  f("towelTool2_Top", towelTool2_Top);
  f("sprayTool2", sprayTool2);
  f("towelTool2", towelTool2);
  f("tapsfx", tapsfx);
}

std::vector<Transform*> Level33_TraysCleaning::tools() const {
  return {sprayTool1.get(),     towelTool1.get(), sprayTool2_Top.get(),
          towelTool2_Top.get(), sprayTool2.get(), towelTool2.get()};
}

void Level33_TraysCleaning::validate(std::vector<std::string>& problems) const {
  kit::requireEach(problems, {{"tray1", bool(tray1)},
                              {"tray1_Fliped", bool(tray1_Fliped)},
                              {"tray2", bool(tray2)},
                              {"tray2_Fliped", bool(tray2_Fliped)},
                              {"foam1", bool(foam1)},
                              {"foam1_1", bool(foam1_1)},
                              {"foam2_Top", bool(foam2_Top)},
                              {"foam2_Top_erase", bool(foam2_Top_erase)},
                              {"foam2", bool(foam2)},
                              {"foam2_1", bool(foam2_1)}});
  // These names must stay in the same order as the list from tools(), because the loop pairs them
  // by index.
  const char* names[] = {"sprayTool1",     "towelTool1", "sprayTool2_Top",
                         "towelTool2_Top", "sprayTool2", "towelTool2"};
  auto all = tools();
  for (size_t k = 0; k < all.size(); ++k)
    if (!all[k] || !all[k]->getComponent<PaintDragNew>())
      problems.push_back(std::string(names[k]) + " is not a rub tool");
}

Level33* Level33_TraysCleaning::level() const {
  return level33 ? level33.get() : Level33::instance.get();
}

bool Level33_TraysCleaning::advance(Stage s) {
  Level33* l = level();
  // A call for the wrong stage leaves stage_ alone, so a repeated or early event has no effect.
  // With no level at all, the stage alone decides.
  if (stage_ != s || (l && l->currentStep() != Step::cleanTray)) return false;
  // Relies on the enum being declared in playing order: Tap1 (0) becomes Spray1 (1), and Towel2
  // (6) becomes Done (7), which no handler passes to advance().
  stage_ = Stage(int(s) + 1);
  return true;
}

void Level33_TraysCleaning::start() {
  kit::setActive(tray1_Fliped, false);
  kit::setActive(tray2_Fliped, false);
  Ref<Level33_TraysCleaning> self = this;
  Tweens::delayedCall(
      kFoamShowDelay,
      [self] {
        if (!self) return;
        // This raises only the alpha. Whether a foam is drawn is set separately, by
        // enableRenderer() when its spray tool has arrived.
        fadeTo(self->foam1, 1, kFoamShowTime);
        fadeTo(self->foam2, 1, kFoamShowTime);
        fadeTo(self->foam2_Top, 1, kFoamShowTime);
        kit::setActive(self->tray2, false);
      },
      this);
}

void Level33_TraysCleaning::Tray1Clicked() {
  if (!advance(Stage::Tap1)) return;
  kit::setActive(tray1, false);
  kit::setActive(tray1_Fliped, true);
  if (tapsfx)
    kit::safely("tray sound", [this] {
      if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, tapsfx, 0);
    });
  if (Transform* t = sprayTool1.get()) {
    Ref<SpriteRenderer> foam = foam1;
    // The foam is drawn only once the spray tool is in place, half a second after the tap.
    Tweens::moveX(t, 0, kSlide).onComplete([foam] { enableRenderer(foam, true); });
  }
}

void Level33_TraysCleaning::Tray1Foamed() {
  if (!advance(Stage::Spray1)) return;
  fadeTo(foam1_1, 1, kFoam1_1Time);
  // The two foam layers overlap: foam1_1 is fully shown after 0.25 seconds, and foam1 starts to
  // fade at 0.5 and is gone at 6.5 seconds.
  fadeTo(foam1, 0, kFoam1Fade, kFoam1FadeDelay);
  lock(sprayTool1.get());
  offWhenThere(sprayTool1.get(), 0);
  if (Transform* t = towelTool1.get()) Tweens::localMoveX(t, 0, kTowelIn);
}

void Level33_TraysCleaning::Tray1Cleaned() {
  if (!advance(Stage::Towel1)) return;
  if (tray1_Fliped) offWhenThere(&tray1_Fliped->transform(), kSlideDelay);
  if (GameObject* t2 = tray2.get()) {
    // start() switches the second tray off, so it has to be active again before it slides in. It
    // moves from 0.5 to 1 second, just as the first tray leaves.
    t2->setActive(true);
    slideX(&t2->transform(), 0, kSlideDelay);
  }
  lock(towelTool1.get());
  Ref<Level33_TraysCleaning> self = this;
  // The towel is away after 0.5 seconds, and only then does the second part begin. Its spray tool
  // then takes another 0.5 seconds, so it arrives at 1 second together with the second tray.
  offWhenThere(towelTool1.get(), 0, [self] {
    if (!self) return;
    if (Level33* l = self->level()) l->sendFridgeStep("11");
    self->StartStep2();
  });
}

// Does not call advance(): Tray1Cleaned has already moved the stage to SprayTop2, and this only
// brings in the tool for it.
void Level33_TraysCleaning::StartStep2() {
  if (Transform* t = sprayTool2_Top.get()) {
    Ref<SpriteRenderer> foam = foam2_Top;
    slideX(t, 0, 0, [foam] { enableRenderer(foam, true); });
  }
}

void Level33_TraysCleaning::Step2FoamedTop() {
  if (!advance(Stage::SprayTop2)) return;
  if (Transform* t = sprayTool2_Top.get()) {
    // Ends a slide in that may still be running, so that it does not pull against the slide out
    // started below.
    Tweens::kill(t);
    lock(t);
    Ref<SpriteRenderer> top = foam2_Top, erase = foam2_Top_erase;
    // The foam that was sprayed on is exchanged for the one to wipe off when the spray tool has
    // gone, at 0.5 seconds, which is also when the towel starts to slide in.
    offWhenThere(t, 0, [top, erase] {
      enableRenderer(top, false);
      enableRenderer(erase, true);
    });
  }
  if (Transform* t = towelTool2_Top.get()) {
    Tweens::kill(t);
    slideX(t, 0, kSlideDelay);
  }
}

void Level33_TraysCleaning::Tray2Clicked() {
  if (!advance(Stage::TowelTop2)) return;
  enableRenderer(foam2_1, false);
  if (Transform* t = towelTool2_Top.get()) {
    lock(t);
    Ref<GameObject> go = &t->gameObject();
    Tweens::moveX(t, kAwayX, kSlide).onComplete([go] { kit::setActive(go, false); });
  }
  Ref<Level33_TraysCleaning> self = this;
  // The towel is gone after 0.5 seconds and the turned tray appears at 1 second. The spray tool
  // then waits 0.5 seconds and slides for 0.5, so foam2 is drawn and the unturned tray switched
  // off at 2 seconds; until then both trays are active.
  Tweens::delayedCall(
      kFlipDelay,
      [self] {
        if (!self) return;
        kit::setActive(self->tray2_Fliped, true);
        if (Transform* t = self->sprayTool2.get()) {
          Tweens::kill(t);
          Tweens::moveX(t, 0, kSlide).setDelay(kSlideDelay).onComplete([self] {
            if (!self) return;
            enableRenderer(self->foam2, true);
            kit::setActive(self->tray2, false);
          });
        }
      },
      this);
}

void Level33_TraysCleaning::Tray2Foamed() {
  if (!advance(Stage::Spray2)) return;
  // Tray2Clicked switched this renderer off, so it has to be on again for the fade to be seen.
  enableRenderer(foam2_1, true);
  fadeTo(foam2_1, 1, kFoam1_1Time);
  fadeTo(foam2, 0, kFoam2Fade, kFoam2FadeDelay);
  if (Transform* t = sprayTool2.get()) {
    lock(t);
    Tweens::kill(t);
    offWhenThere(t, 0);
  }
  if (Transform* t = towelTool2.get()) Tweens::localMoveX(t, 0, kTowelIn);
}

void Level33_TraysCleaning::Tray2Cleaned() {
  if (!advance(Stage::Towel2)) return;
  if (Transform* t = towelTool2.get()) {
    lock(t);
    Tweens::kill(t);
    offWhenThere(t, kSlideDelay);
  }
  if (tray2_Fliped) {
    Ref<Level33_TraysCleaning> self = this;
    // The level is told when the tray has gone, at 0.25 + 0.5 = 0.75 seconds, while the towel is
    // still sliding out until 1 second.
    offWhenThere(&tray2_Fliped->transform(), kTray2AwayDelay, [self] {
      if (!self) return;
      if (Level33* l = self->level()) l->TrayCleaningComplete();
    });
  }
}

}  // namespace spruce
