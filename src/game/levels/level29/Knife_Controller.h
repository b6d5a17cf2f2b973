#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class BasicDrag;

// The knife: locked and blunt until it is sent to the sharpener once; there it is stroked
// sharp, comes back with a sparkle and can be dragged for the rest of the level. Its picture
// follows: held, lying blunt, lying sharp.
class Knife_Controller : public engine::Component {
  SPRUCE_COMPONENT(Knife_Controller, engine::Component)

  engine::Ref<BasicDrag> BasicDrag_;  // "BasicDrag" in the template
  engine::Ref<engine::SpriteRenderer> renderer;
  std::shared_ptr<engine::Sprite> selected, unselected_rough, unselected_clean;
  bool isCleaned = false;  // sharp
  engine::Vec2 s_pos_knife;
  engine::Ref<engine::GameObject> shine;
  engine::Ref<engine::Transform> sharper;     // the sharpening spot (same parent as the knife)
  engine::Ref<engine::Transform> knife_Mask;  // not used here
  std::shared_ptr<engine::AudioClip> knifeSfx;
  bool isSharped = false;  // sharpening has started

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void SetSelected();
  void SetUnselected();
  void MoveToSharper();
  void MoveToStartPos();

 private:
  void MakeKnifeSharp();
  void freeKnife();
  engine::Routine PlaySfx();
  void show(const std::shared_ptr<engine::Sprite>& s);
};

}  // namespace spruce
