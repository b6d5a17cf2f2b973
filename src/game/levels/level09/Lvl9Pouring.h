#pragma once
// Level 9's pouring (steps 4 and 5): a press on a glass brings the jug over it and, held, pours
// into it; once the jug is nearly empty, a press on a glass makes the fullest other glass pour
// into it, until every glass holds an amount inside the marked band.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {
class AudioSource;
class SpriteMask;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class Lvl9PourGlass;

enum class CurrentPour { Jug = 0, Glass = 1 };

// The band every glass must end in, both ends inside it.
constexpr float kJuiceBandLow = 0.28f, kJuiceBandHigh = 0.32f;
inline bool inJuiceBand(float amount) {
  return amount >= kJuiceBandLow && amount <= kJuiceBandHigh;
}

class Lvl9PouringManager : public engine::Component {
  SPRUCE_COMPONENT(Lvl9PouringManager, engine::Component)

  CurrentPour currentPour = CurrentPour::Jug;
  engine::Ref<engine::AudioSource> PourSfx;
  std::vector<engine::Ref<Lvl9PourGlass>> AllGlasses;
  std::vector<engine::Ref<engine::Transform>> AllGlassesStarts, AllGlassesTargets;
  std::vector<engine::Ref<engine::GameObject>> Straws;
  engine::Ref<engine::GameObject> Thumb;
  engine::Ref<engine::Transform> Jug, JugStart;
  std::vector<engine::Ref<engine::Transform>> JugTargets;
  engine::Ref<engine::Transform> JugJuiceMask, JugJuiceMaskProgress;
  engine::Vec3 JugMaskStartRot, JugMaskTargetRot, JugMaskLastRot;  // euler degrees
  float firstY = 0, startY = 0, targetY = 0;
  float pourRate = 0.1f;
  float juiceAmount = 1;
  int mostFilledIndex = -1;
  int currentGlass = 0;
  bool isDone = false, canPour = false, jugPourDone = false;

  void fields(engine::Fields& f) override;
  // A pose per glass for the jug and for a source glass, a resting pose per glass, each glass's
  // index its place in AllGlasses, and a capacity that keeps the band reachable: the jug's
  // pour (from juiceAmount down to 0.1) shared by the glasses must fit the band.
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void update() override;

  void StartPouring(int glass);
  void StopPouring();
  void GlassFilled();
  void JugDone();
  void GlassDone();
  void CheckForALlLiquids();
  // The glass that pours into glass `current`: the fullest other glass (the lower index among
  // equals), only if strictly fuller than `current`; -1 when there is none.
  int GiveMostFilledGlassIndex(int current) const;
  void EnableStraws();
  void LevelComplete();

 private:
  Lvl9PourGlass* glass(int i) const;
  void pourStartsWhenTilted(engine::Transform* mask, engine::Vec3 rot);
  void fadeOutPourSound();
  void pourFromJug(float dt);
  void pourFromGlass(float dt);
};

class Lvl9PourGlass : public engine::Component {
  SPRUCE_COMPONENT(Lvl9PourGlass, engine::Component)

  engine::Ref<Lvl9PouringManager> pouringManager;
  engine::Ref<engine::SpriteRenderer> GlassJuiceIndicator;
  engine::Color ColorReached, ColorOverflow;
  int glassIndex = 0;
  bool glassFilled = false;
  float glassJuiceProgress = 0;
  float maxJuiceAmount = 0.5f;
  float startJuiceY = 0, targetJuiceY = 0;
  engine::Ref<engine::Transform> JuiceMask, JuiceMaskProgress;
  engine::Vec3 MaskStartRot, MaskTargetRot, MaskLastRot;  // euler degrees
  float startY = 0, targetY = 0;
  engine::Ref<engine::SpriteRenderer> Shadow, GB, GF, Juice, LiquidSR;
  std::vector<engine::Ref<engine::SpriteMask>> Masks;
  int spriteOrderShadow = 0, spriteOrderGB = 0, spriteOrderGF = 0, spriteOrderJuice = 0,
      spriteOrderLiquid = 0;
  engine::Ref<engine::Transform> Liquid;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onPointerDown() override;
  void onPointerUp() override;

  void IncreaseOrder();
  void ResetOrder();
  void StartLiquid();
  void StopLiquid();
  void UpdateJuiceMask();
  // The level mask's height that shows the present amount (its share of the capacity).
  float restLevelY() const;
  // The marker's colour for the present amount: inside the band, above it, or white.
  engine::Color markerColor() const;

 private:
  engine::Routine IndicatorColor();
  engine::Routine resetOrderLater();
  void setOrders(int raise);
  engine::Wait indicatorTime_{0.1};
  engine::Wait orderResetTime_{1.0};
  engine::RoutineHandle currentCo;
};

}  // namespace spruce
