#pragma once
// Stage 4: the packet opened, the lipstick case inside it wiped with the cotton pad and its
// body with the cotton bud, cleaning drops from the dropper, then the washer scrubbing inside.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/levels/level32/Level32.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class Level32_Step4 : public Level32Stage {
  SPRUCE_COMPONENT(Level32_Step4, Level32Stage)

  engine::Ref<Level32> thisLevel;
  engine::Ref<engine::GameObject> dustRemover, outbodyRemover, packetObj, dirtInner, dropsAnim,
      droper, cleanerMask, nextStep;
  engine::Ref<engine::Transform> inner, pivot, cottonPad_Tool, cottonBud_Tool, cottonWasher_Tool;
  engine::Ref<engine::SpriteRenderer> foam, foam2, innerLiquid;
  std::shared_ptr<engine::AudioClip> drop_sfx, cleaner_sfx;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

  void TaptoOpenpacket();
  void StartStep2();
  void StartStep3();
  void DropperPlace();
  void CleanerPlaced();

 private:
  engine::Routine drops();
  void bringIn(engine::Transform* tool, bool paintTool);
  void retire(engine::Transform* tool);
  engine::Vec3 washerPoint() const;
  void shineOn(const engine::Ref<engine::GameObject>& surface);
};

}  // namespace spruce
