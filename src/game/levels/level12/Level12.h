#pragma once
// Level 12, pizza: the dough tapped onto the board and rolled flat with a pin, sauce and cheese
// painted on from their bowls, tomatoes and olives dragged on, the pizza baked on the oven's
// conveyor, cut by three cutters and boxed. Wrong taps pop a broken heart.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/levels/kit/LevelBase.h"

namespace engine {
class Transform;
}

namespace spruce {

class BasicDrag;
class EraseProgress;
class Lvl12SelectPaint;
class Lvl12TapPainter;
class RubsheetManager;

class Level12 : public LevelBase {
  SPRUCE_COMPONENT(Level12, LevelBase)

  static inline engine::Ref<Level12> instance;

  // Hearts.
  std::vector<engine::Ref<engine::GameObject>> AllHeartDetectors;
  engine::Ref<engine::GameObject> HeartCompletion, HeartCompletion2;
  // Dough.
  bool isDoughPlaced = false;
  engine::Ref<BasicDrag> Belna;
  std::vector<engine::Ref<engine::GameObject>> BelnaItemsToEnable, BelnaItemsToDisable;
  // Sauce and cheese.
  engine::Ref<Lvl12SelectPaint> SauceBowl, PaneerBowl;
  std::vector<engine::Ref<engine::GameObject>> sauceItemsToDisable, paneerItemsToDisable;
  engine::Ref<RubsheetManager> _SaucePaintManager, _PaneerPaintManager;
  engine::Ref<EraseProgress> _SauceEraseProgress, _PaneerEraseProgress;
  engine::Ref<Lvl12TapPainter> SauceTapPainter, PaneerTapPainter;
  // Toppings.
  engine::Ref<engine::Transform> ItemParent;
  int currentTomato = 0, totalTomatoes = 2;
  bool tomatoesDone = false;
  std::vector<engine::Ref<BasicDrag>> AllTomatoes;
  engine::Ref<engine::GameObject> TomatoHolder, TomatoIndicators;
  int currentOlives = 0, totalOlives = 3;
  bool olivesDone = false;
  std::vector<engine::Ref<BasicDrag>> AllOlives;
  engine::Ref<engine::GameObject> OlivesHolder, OlivesIndicators;
  // Oven.
  engine::Ref<engine::GameObject> PreLevelAsset, PizzaHolder;
  engine::Ref<BasicDrag> PizzaHolderTarget;
  engine::Ref<engine::GameObject> Machine;
  engine::Ref<engine::AudioSource> MachineSource;
  engine::Ref<engine::GameObject> GrillHolder, GrillOff, GrillOn;
  std::vector<engine::Ref<engine::GameObject>> LightsOff, LightsOn;
  engine::Ref<engine::GameObject> PizzaInMachine, PizzaTargetInMachine, Wood;
  engine::Ref<engine::GameObject> DoughMachine, DoughBaked, DoughSlice;
  // Cutters and box.
  int currentCutter = 0, totalCutter = 3;
  bool cutterDone = false;
  engine::Ref<engine::GameObject> CutterMain;
  std::vector<engine::Ref<engine::GameObject>> AllCutters;
  engine::Ref<engine::GameObject> PizzaSliced, PizzaPlaceDetector;
  engine::Ref<engine::GameObject> Cap, CapAnimated, PizzaInnerBox, PizzaHolderBox;

  std::string themeWord() const override { return "Pizza"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;

  // Every wrong-tap detector on, then the one at `index` off (none for an index outside).
  void DisableHeartDetector(int index);
  void ShowCompletionHeart();
  void DoughPlaced();
  void DoughSpread();
  void DoughSpreadCompleteCall();
  void SauceSpread();
  void PaneerSpread();
  void StartTomatoes();
  void StartOlives();
  void TomatoPlaced();
  void OlivesPlaced();
  void StartBaking();
  void PlacePizzaInMachine();
  void StartSlicing();
  void CutterDone();
  void StartPlacingInBox();
  void PlaceInBox();

  // The level a component names, or the current one when it names none.
  static Level12* of(const engine::Ref<Level12>& named) {
    return named ? named.get() : instance.get();
  }
  // Every object of a template list on or off (unset entries skipped).
  static void setAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool on);
  // AllClips 0 or 1 at random on source 1 (a cut).
  void playCutClip() const;
  // Scales `what` up from 0 to `scale` in `upTime`, then back to 0 in `downTime` after
  // `holdTime`; the earlier pop on it is cut short.
  static void pop(engine::GameObject* what, float scale, float upTime, float holdTime,
                  float downTime);

 private:
  // Each step's end runs once, whoever calls it again.
  bool doughSpread_ = false, step2Done_ = false, sauceDone_ = false, paneerDone_ = false,
       boxing_ = false;
  engine::Routine begin();
  engine::Routine lamps();
  engine::Routine boxUp();
  void prepareSurface(const engine::Ref<RubsheetManager>& m,
                      const engine::Ref<EraseProgress>& progress) const;
  void validateToppings(std::vector<std::string>& problems) const;
  void validateOvenAndCutters(std::vector<std::string>& problems) const;
};

}  // namespace spruce
