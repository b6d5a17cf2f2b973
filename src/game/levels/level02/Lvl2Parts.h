#pragma once
// The components of level 2, pool: the net's grass catcher, the leaves, the hose's place and
// the three taps (the fish spout, the tyre, the duck).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/levels/kit/TapTarget.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class Level2;

// On the net: each floating grass the net touches leaves the water and shows up in the net;
// when the net holds as many as it shows, the level's GrassDone.
class Lvl2DetectGrass : public engine::Component {
  SPRUCE_COMPONENT(Lvl2DetectGrass, engine::Component)

  engine::Ref<Level2> thisLevel;
  engine::Ref<engine::Transform> RackteTool;
  std::vector<engine::Ref<engine::GameObject>> Grasses;
  std::vector<engine::Ref<engine::GameObject>> GrassesInNet;
  int grassInNet = 0;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void onTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool isGrass(const engine::GameObject& go) const;
  bool done_ = false;
};

// A leaf on the pool side: tapped, it flies to its place by the bin. The three leaves share one
// count; they are live only once the leaves' step has begun.
class Lvl2DetectLeafs : public engine::Component {
  SPRUCE_COMPONENT(Lvl2DetectLeafs, engine::Component)

  static inline int leafsDone = 0;
  static inline bool isDone = false;

  engine::Ref<Level2> thisLevel;
  engine::Ref<engine::SpriteRenderer> ParentLeaf;
  std::shared_ptr<engine::Sprite> LeafPick;
  engine::Ref<engine::GameObject> LeafsTarget;
  int LeafNo = 1;
  bool currentLeafDone = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onPointerDown() override;
  void PlaceLeaf();
  static void resetShared() {
    leafsDone = 0;
    isDone = false;
  }
};

// Switched on when the hose lies over its place: 0.3 s later the hose is laid, once.
class Lvl2HosePlaceDetector : public engine::Component {
  SPRUCE_COMPONENT(Lvl2HosePlaceDetector, engine::Component)

  engine::Ref<Level2> thisLevel;
  bool isPlaced = false;

  void fields(engine::Fields& f) override;
  void start() override;
  void PlaceTheHose();
};

// The fish spout: any press while the game runs (the touch count is not tested).
class Lvl2WaterFlow : public TapTarget {
  SPRUCE_COMPONENT(Lvl2WaterFlow, TapTarget)
  void awake() override { requireSingleTouch = false; }

 protected:
  void tapped() override;
};

class Lvl2PlaceTire : public TapTarget {
  SPRUCE_COMPONENT(Lvl2PlaceTire, TapTarget)
 protected:
  void tapped() override;
};

class Lvl2PlaceDuck : public TapTarget {
  SPRUCE_COMPONENT(Lvl2PlaceDuck, TapTarget)
 protected:
  void tapped() override;
};

}  // namespace spruce
