#pragma once
// Level 31, hair, in eleven steps on one head of long hair: the pins and bands into a box, a
// brush, a first rinse, shampoo on three spots, foam rubbed in and rinsed off, cream rubbed in
// and rinsed off, a towel, a dryer and the brush again. Drag steps use BasicDrag tools carrying
// a Level31_Placeitem (which decides when a drop, the spots or the rubbing time are reached);
// rub steps use rub tools on surfaces wrapped by Level31_ScratchItem, whose OnComplete the
// template binds to the step handlers. StartStep switches the scene for each step.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/levels/kit/LevelBase.h"
#include "game/levels/kit/LevelSteps.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class Level31_Placeitem;

class Level31 : public LevelBase {
  SPRUCE_COMPONENT(Level31, LevelBase)

 public:
  enum class LevelStep {
    ItemCollection = 0,
    HairbrushStep = 1,
    ShowerHairStep = 2,
    ApplyShampooStep = 3,
    ApplyFoam = 4,
    CleanFoam = 5,
    Cream = 6,
    CleanCream = 7,
    DryHairStep = 8,
    DryerStep = 9,
    BrushAgainStep = 10,
  };
  static constexpr int kCoffeeBreakToggle = 2;

  static inline engine::Ref<Level31> instance;

  std::vector<engine::Ref<engine::GameObject>> items;
  engine::Ref<engine::GameObject> boxTarget;
  engine::Vec2 box_sPos;
  engine::Ref<engine::GameObject> hairbrush, hairbrushTarget;
  engine::Ref<engine::GameObject> shampooTarget1, shampooTarget2, shampooTarget3;
  engine::Ref<engine::GameObject> showerTool, showerTool2, showerTool3;
  engine::Ref<engine::GameObject> showerHair;
  engine::Ref<engine::GameObject> shampooTool;
  engine::Ref<engine::GameObject> creamTool, creamToolparent;
  engine::Ref<engine::GameObject> foamTool;
  engine::Ref<engine::GameObject> foamParent, foamToClean, creamParent, creamToClean;
  engine::Ref<engine::GameObject> wethairs;
  engine::Ref<engine::SpriteRenderer> creamSprite, foam, creamToClean_sp;
  engine::Ref<engine::GameObject> towelTool, dryerTool;
  engine::Ref<engine::SpriteRenderer> hairSprite, hairOpen, hairWater, hairSpriteCombed,
      hairAfterWash, hairAfterDry, hairAfterDryer, hairFinal;
  std::shared_ptr<engine::Sprite> hairSpriteAfterBandRemoval;
  engine::Ref<engine::SpriteRenderer> shampoBottleTop;
  std::shared_ptr<engine::Sprite> shampoT_1, shampoT_2;
  std::vector<engine::Ref<engine::SpriteRenderer>> shampooLiquidRenderers;

  int itemsPlaced = 0;
  bool hairbrushUsed = false, shampooUsed = false, towelUsed = false, dryerUsed = false,
       brushAgainUsed = false;

  std::string themeWord() const override { return "Hair"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;

  LevelStep currentStep() const { return steps_.current(); }
  void StartStep(LevelStep step);

  void OnItemPlaced(Level31_Placeitem& item, const std::string& type);
  void OnHairbrushDragged();
  void OnShampooApplied();
  void OnTowelApplied();
  void OnDryerApplied();
  void OnBrushAgainApplied();
  void OnShowerHairCompleted();
  void OnFoamHairCompleted();
  void OnFoamRemovedCompleted();
  void OnCreamHairCompleted();
  void OnCreamCleanCompleted();
  void AniamateShampooTop();

  // The three spots, in order (unset ones too).
  std::vector<engine::GameObject*> shampooSpots() const;
  // The shampoo blob of spot k (0, 1, 2), or null when the list has no such entry or it is unset.
  engine::SpriteRenderer* shampooBlob(int k) const;
  // The placement component under a tool or item, or null.
  static Level31_Placeitem* placeitemOf(const engine::Ref<engine::GameObject>& o);

 private:
  engine::Routine startRoutine_();
  // A drag step's handler ended its step: its event, then the next step after 0.5 s.
  void stepDone(LevelStep step, LevelStep next);
  void unlockDrag(const engine::Ref<engine::GameObject>& tool, bool killTweens);
  void lockDrag(const engine::Ref<engine::GameObject>& tool);
  void unlockRub(const engine::Ref<engine::GameObject>& tool, bool killTweens);
  void lockRub(const engine::Ref<engine::GameObject>& tool);
  void setSpots(bool on);

  kit::LevelSteps<LevelStep> steps_{this, [this](LevelStep s) { StartStep(s); }};
};

}  // namespace spruce
