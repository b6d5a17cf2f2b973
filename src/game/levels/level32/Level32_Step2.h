#pragma once
// Stage 2: the oil bottle's lid tapped open, oil spooned into the beaker, the beaker onto the
// stove, the knob turned on; once the contents have melted the knob goes off again and the
// beaker is carried to its mat.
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
class Collider2D;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class BasicDrag;
class Level32_Placeitem;

class Level32_Step2 : public Level32Stage {
  SPRUCE_COMPONENT(Level32_Step2, Level32Stage)

  engine::Ref<engine::Transform> lid, spoon;
  engine::Ref<BasicDrag> beaker;
  engine::Ref<engine::GameObject> beaketTarget2, oil_Bottle, beaketItems;
  // The stove's knob: the off picture's collider turns it on, the on picture's turns it off.
  engine::Ref<engine::Collider2D> StoveBtn_off, StoveBtn_on;
  engine::Ref<engine::SpriteRenderer> heatImg, meltImg;
  std::vector<std::shared_ptr<engine::Sprite>> melt_Sp;
  std::shared_ptr<engine::AudioClip> tapLid_sfx, heat_sfx, btn_sfx, jarPlaced_sfx;
  engine::Ref<engine::GameObject> nextStep;
  bool isSecondTime = false;

  static constexpr int kMeltedPicture = 3;  // from this picture on the solids are gone

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void OpenLid();
  void OilPlaced();
  void BeakerPlaced();
  void OnStove();
  void OffStove();
  void SetBeakerTarget();

  Level32_Placeitem* beakerPlacement() const;

 private:
  engine::Routine melt();
};

}  // namespace spruce
