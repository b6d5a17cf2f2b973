/*
 * Fills the loading bar with a tween whose completion asks for the next scene, while a separate
 * routine rewrites the percentage text from the bar's current value every `waitTemp` seconds.
 * Without a bar the move happens at once. Just before the load, a small object that outlives the
 * scene change is left behind, so that a failed load can still end in the menu.
 */
#include "game/frontend/Splash.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/data/Prefs.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game/core/Keys.h"
#include "game/core/SaveSystem.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Splash, m("SplashLoad", &Splash::SplashLoad);)
SPRUCE_REGISTER(SplashFallback)

void Splash::fields(Fields& f) {
  Super::fields(f);
  f("duration", duration);
  f("percTxt", percTxt);
  f("loadingBar", loadingBar);
  f("waitTemp", waitTemp);
}

void Splash::start() {
  if (Prefs::getInt(keys::isAgeConsentGiven, 0) != 0) SplashLoad();
}

int Splash::percentOf(float barValue) {
  // A bar at 0.999 gives 99.9 and shows 99, so 100 waits for a full bar.
  return int(std::floor(barValue * 100.0f));
}

int Splash::nextScene() {
  SaveSystem* s = SaveSystem::Instance.get();
  return s && s->DataFields.isInGameplay ? 2 : 1;
}

void Splash::SplashLoad() {
  Slider* bar = loadingBar.get();
  if (bar) {
    bar->setValue(bar->minValue);
    Ref<Splash> self = this;
    Tweens::value(bar, 1, duration).onComplete([self] {
      if (self) self->moveOn();
    });
  } else {
    Log::error("Splash on '" + gameObject().name + "': no loading bar; moving on at once");
    moveOn();
  }
  startRoutine(percentage());
}

void Splash::moveOn() {
  int next = 1;
  try {
    // An exception while the save is consulted must not strand the player on the splash, so it
    // leads to scene 1.
    next = nextScene();
  } catch (...) {
    next = 1;
  }
  // Someone must still be there after the move to notice a scene that would not load.
  GameObject* watch = world().createObject("splash fallback");
  world().dontDestroyOnLoad(watch);
  // True turns the fallback off: an older failure would be mistaken for this move's, and a failed
  // scene 1 would just be asked for again.
  watch->addComponent<SplashFallback>()->failedBefore = world().sceneLoadFailed() || next == 1;
  world().loadScene(next);
}

Routine Splash::percentage() {
  while (true) {
    if (Text* t = percTxt.get())
      t->text = std::to_string(percentOf(loadingBar ? loadingBar->value() : 0)) + "%";
    co_await wait(waitTemp);
  }
}

void SplashFallback::update() {
  // The move has happened by the first update after it was asked for.
  if (!failedBefore && world().sceneLoadFailed()) {
    Log::error("The scene after the splash could not be loaded; opening the menu");
    world().loadScene(1);
  }
  world().destroy(&gameObject());
}

}  // namespace spruce
