#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace spruce {

class Level19;
class BasicDrag;

// The brush's mud detector: a clump the brush touches is knocked loose once (its collider goes
// off), shakes, then tumbles down out of view, and the level counts it.
class Lvl19RemoveMud : public engine::Component {
  SPRUCE_COMPONENT(Lvl19RemoveMud, engine::Component)

  engine::Ref<Level19> thisLevel;
  engine::Ref<BasicDrag> ParentTool;
  std::vector<engine::Ref<engine::GameObject>> TargetObj;
  std::shared_ptr<engine::AudioClip> MudRemoveClip;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void onTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void knockOff(engine::GameObject& clump);
};

}  // namespace spruce
