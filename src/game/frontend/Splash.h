#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace spruce {

// The splash scene's loading bar and the first scene move of a launch: the bar fills over
// `duration`, the percentage beside it follows, and a full bar moves to the game scene when
// the player was inside a level when the app last ran, else to the menu.
class Splash : public engine::Component {
  SPRUCE_COMPONENT(Splash, engine::Component)

  float duration = 3;
  engine::Ref<engine::Text> percTxt;
  engine::Ref<engine::Slider> loadingBar;
  float waitTemp = 0.01f;

  void fields(engine::Fields& f) override;
  // Starts the bar at once when the age question was answered at an earlier launch; on the
  // first launch the age gate starts it (through SplashLoad) after the answer.
  void start() override;
  void SplashLoad();

  // The scene a full bar moves to: 2 (the game) while the save says the player is in a level,
  // else 1 (the menu), also when the save cannot be read.
  static int nextScene();
  // The percentage shown for a bar value: its whole part, never rounded up.
  static int percentOf(float barValue);

 private:
  void moveOn();
  engine::Routine percentage();
};

// Left behind across a scene move by the splash: when the scene it moved to could not be
// loaded, it loads the menu instead, then removes itself.
class SplashFallback : public engine::Component {
  SPRUCE_COMPONENT(SplashFallback, engine::Component)
  bool failedBefore = false;
  void update() override;
};

}  // namespace spruce
