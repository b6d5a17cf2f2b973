#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace spruce {

class BasicDrag;

// The tip of a dragged picker or tweezer. Its trigger collider meets the item to pick and the
// place to put it while the tool is held: touching the item while empty picks it up (it rides on
// the tip), touching the place while holding sets it down there and raises `Completed`. The tool is
// turned to `t_rot` while held and back to `s_rot` when let go. `itemPicked` stays set after the
// set-down until a stage gives the tool its next item.
class ItemPicker : public engine::Component {
  SPRUCE_COMPONENT(ItemPicker, engine::Component)

  engine::Ref<BasicDrag> parentTool;
  engine::Ref<engine::GameObject> itemToPick, targetPos;
  bool itemPicked = false;
  engine::Vec3 s_rot, t_rot;  // Euler angles, in degrees
  std::shared_ptr<engine::AudioClip> sfx_pick, sfx_place;
  engine::Action Completed;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onDestroy() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;

  void ActionOnPick();
  void ActionReset();

 private:
  void pick();
  void setDown();
  engine::Action::Token down_ = 0, up_ = 0;
};

}  // namespace spruce
