#pragma once
// Stage 3: the beaker poured over the tube mould, the heater opened, the mould's stand put in,
// the heater closed by itself and switched on.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/levels/level32/Level32.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class Level32_Placeitem;

class Level32_Step3 : public Level32Stage {
  SPRUCE_COMPONENT(Level32_Step3, Level32Stage)

  engine::Ref<Level32_Placeitem> beaker, stand;
  engine::Ref<engine::GameObject> liquid_mask, liquid_nomask, liquidAnim, heaterClose, heaterOpen,
      butnOn, butnOff, nextStep;
  engine::Ref<engine::SpriteRenderer> tubeInner, tubetop, beakerFront, beakerBack, rod;
  std::vector<std::shared_ptr<engine::Sprite>> filler;
  std::shared_ptr<engine::AudioClip> liquid_sfx, tapLid_sfx, tapClose_sfx, btn_sfx, standPlace_sfx;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

  void PlayLiqidAnim();
  void OpenHeater();
  void StandPlaced();
  void OnHeater();

 private:
  engine::Routine fill();
};

}  // namespace spruce
