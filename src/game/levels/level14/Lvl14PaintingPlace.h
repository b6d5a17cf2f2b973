#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/levels/kit/DragPlacement.h"

namespace engine {
class Collider2D;
}

namespace spruce {

// One painting of level 14 to hang. It drops in from above at the start; held, it shows its
// slot's marker (`Indication`) and stands straight (`startRot`); let go, it turns back to
// `targetRot` and sinks to its resting height. Let go over its slot while the game runs, it hangs
// there and, a second later, gives way to the painting on the wall (`PaintingAtWall`).
class Lvl14PaintingPlace : public DragPlacement {
  SPRUCE_COMPONENT(Lvl14PaintingPlace, DragPlacement)

  engine::Ref<engine::Collider2D> ToolTarget;  // the slot
  engine::Ref<engine::GameObject> Indication;
  engine::Vec3 startRot;
  engine::Vec3 targetRot;
  float startY = 0;  // resting local y, taken at the start
  std::shared_ptr<engine::AudioClip> ToolDropClip;
  engine::Ref<engine::GameObject> PaintingAtWall;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void ResetChild();
  void AnimateChild();
  void PlaceItem();
  void EnablePaintingPlaced();

 protected:
  bool isTarget(engine::Collider2D& other) const override;
  void enteredTarget(engine::Collider2D& other) override;
  void leftTarget(engine::Collider2D& other) override;

 private:
  engine::Routine dropIn();
  void playDrop(int source) const;
};

}  // namespace spruce
