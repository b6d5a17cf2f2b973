#pragma once
// Level 34, pizza slices: the pizza is dragged into the baking machine, bakes while the three
// lamps light up and go out, and comes out in six slices that are sorted onto their plates.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/LevelBase.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class BasicDrag;

class Level34 : public LevelBase {
  SPRUCE_COMPONENT(Level34, LevelBase)

  static inline engine::Ref<Level34> instance;

  engine::Ref<BasicDrag> Pizza;
  engine::Ref<engine::AudioSource> MachineSource;  // the machine's running sound
  engine::Ref<engine::Transform> GrillHolder;      // moved in local y: in at 0, out below
  std::vector<engine::Ref<engine::GameObject>> LightsOff, LightsOn;  // three lamps each
  engine::Ref<engine::GameObject> PizzaInMachine, PizzaTargetInMachine, DoughToBake,
      DoughSliceHolder;
  std::vector<engine::Ref<engine::SpriteRenderer>> DoughSlices;  // faded in while baking
  engine::Ref<engine::GameObject> SmokeParticles, PizzaAfterBakeDone;
  std::vector<engine::Ref<BasicDrag>> AllSlices;
  std::vector<engine::Ref<engine::Transform>> AllSlicesStartTargets;  // one per slice
  std::vector<engine::Ref<engine::GameObject>> AllSlicesDetectors;
  int currentSlices = 0;
  int totalSlices = 6;
  bool slicesDone = false;

  std::string themeWord() const override { return "PizzaSort"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  // The pizza comes out and the grill opens; the pizza is live once the grill is down.
  void StartBaking();
  // Called by the pizza's placement: the grill closes over it and the bake runs.
  void PlacePizzaInMachine();
  // The baked pizza comes out and its slices spread, live 1.2 s later.
  void StartShuffling();
  // Called by each slice placed; the last one finishes the level 1 s later.
  void SlicesPlaced();

  // One beat of the bake: its time from the bake's start (seconds) and what it does.
  struct BakeBeat {
    double at;
    std::function<void(Level34&)> act;
  };
  static const std::vector<BakeBeat>& bakeTimeline();

 private:
  engine::Routine startSequence();
  engine::Routine bake();
  void setLamp(int lamp, bool on);
  engine::Tween grillTo(float y, float duration, float delay = 0);
  void playMachineClips();
  void machineSound(const std::function<void(engine::AudioSource&)>& use);
  bool pizzaInMachine_ = false;
};

}  // namespace spruce
