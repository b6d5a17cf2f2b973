#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/TapTarget.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class Level19;

// The dryer's tap zone: a tap brings the dryer up to the glue (`ToolTarget`), its warm air
// (`Ray`) shows while the wet glue (`Glue`) fades dry, and the level's step is done.
class Lvl19DryTheGlue : public TapTarget {
  SPRUCE_COMPONENT(Lvl19DryTheGlue, TapTarget)

  engine::Ref<Level19> thisLevel;
  engine::Ref<engine::Transform> ParentTool;
  engine::Ref<engine::GameObject> ToolTarget;
  engine::Ref<engine::SpriteRenderer> Ray, Glue;
  engine::Ref<engine::AudioSource> DryGlueSource;
  bool isPlaced = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

 protected:
  void tapped() override;

 private:
  void blow();
};

}  // namespace spruce
