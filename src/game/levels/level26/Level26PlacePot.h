#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/levels/level26/Level26.h"

namespace engine {
class Collider2D;
}

namespace spruce {

class BasicDrag;

// The slot detector of one pot of level 26, on a trigger that travels with the pot: entering a
// slot of its shelf makes that slot the pot's place and moves the pot standing there into the
// slot this one came from; on release the pot settles into its place and the shelves are
// checked.
class Level26PlacePot : public engine::Component {
  SPRUCE_COMPONENT(Level26PlacePot, engine::Component)

  engine::Ref<Level26> ThisLevel;
  PotPosition PotPos = PotPosition::Top;
  engine::Ref<BasicDrag> ParentTool;
  std::vector<engine::Ref<engine::GameObject>> TargetObjs;  // entry i is slot i
  float Y_Val = 0;
  int posInLevelArray = 0;
  int currentPlace = 0;
  int RightPlace = 0;
  int alternateRightPlace = 0;
  std::shared_ptr<engine::AudioClip> ToolPlaceClip;
  int oldPlace = 0;
  bool isReady = false;

  static constexpr int kHeldOrder = 10;
  static constexpr int kSettlingOrder = 50;
  static constexpr float kMoveTime = 0.5f;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;

  void IncreaseSpriteOrder();
  void ResetSpriteOrder();
  // The pot standing at this one's new place moves into the slot this one came from.
  void SortThePots();
  // Released: the pot settles into its place, then every shelf is checked.
  void PlacePot();
  void SetReady() { isReady = true; }

 private:
  Level26* level() const;
  void setOrder(int order);
};

// Moves a pot to (x and z of `slot`, y) over the pot's settling time, its earlier tweens killed.
engine::Tween movePotTo(BasicDrag& pot, const engine::GameObject& slot, float y);

}  // namespace spruce
