#pragma once
// Stage 5: the freezer opened, the mould's stand carried out of it, the lipstick out of the
// mould and into its case; the case comes to the middle and the level completes.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/levels/level32/Level32.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class Level32_Placeitem;

class Level32_Step5 : public Level32Stage {
  SPRUCE_COMPONENT(Level32_Step5, Level32Stage)

  engine::Ref<Level32> thisLevel;
  engine::Ref<Level32_Placeitem> stand;
  engine::Ref<engine::GameObject> fianlProduct, topLayer, oldInnerItems, fianltap, lipstickTop,
      door_open, door_close, btn_on, btn_off, mainLipstick;
  engine::Ref<engine::Transform> fianlItem;
  std::vector<engine::Ref<engine::SpriteRenderer>> standItems;
  engine::Ref<engine::SpriteRenderer> rods;
  std::shared_ptr<engine::AudioClip> tapLid_sfx, btn_sfx, jarPlaced_sfx;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

  void OpenFreezer();
  void StandPlaced();
  void FinalObjPlaced();
  void FixLipstick();
};

}  // namespace spruce
