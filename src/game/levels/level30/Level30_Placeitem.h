#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class Level30;

// The one drop component of level 30, on every movable object (a child of the item's drag, or,
// for the tap, on the tap itself), told apart by `itemType`: "trash", "lid", "tap", "soap" (the
// sponge) or "utensil". Each step of the level gives it its zone (UpdateTarget); released inside
// it, the item is locked, moved onto the zone and reported to Level30::OnItemPlaced. The sponge
// soaps every utensil it touches in the soaping step. The level frees and resets utensils
// between steps.
class Level30_Placeitem : public DragPlacement {
  SPRUCE_COMPONENT(Level30_Placeitem, DragPlacement)

  engine::Ref<Level30> thisLevel;
  engine::Ref<engine::GameObject> dustbinTarget, sinkTarget, startPositionTarget,
      finalPositionTarget, sinkLidTarget;
  std::string itemType;
  engine::Ref<engine::GameObject> foamSprite, dirtSprite;
  std::shared_ptr<engine::AudioClip> SoapApplyClip;
  bool isInSink = false;
  bool isSoaped = false;
  bool changeLayerOnPlace = false, changeS_pos = false;
  // Hides the zone and switches its collider off once the item is placed there (only for a
  // zone that serves this one item in one step: the validator refuses it otherwise).
  bool tar_disable = false;
  engine::Event OnCompleteEvent;
  bool vibrateOnPlace = false;
  engine::Ref<engine::GameObject> currentTarget;
  bool rotateOnPick = true;
  engine::Quat startRot;
  engine::Vec3 startPos;
  engine::Vec3 finalRotation;  // degrees, while held
  bool jumpPlacement = false;
  int partNo = 0;
  int layerNo = -10;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onPointerDown() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;

  bool isUtensil() const { return itemType == "utensil"; }
  // The dragged item this component places (its drag's object).
  engine::Transform* item() const;

  void UpdateTarget();
  void EnableStartPositionTarget(bool show);
  void ResetForRinseStep();
  void ResetForReturnToStart();
  void ResetForSoapStep();
  void ResetForFinalPlacement();
  void SetUpSkipStep();
  void FadeDirtWater();
  void ApplySoap();
  void PlaceItem();
  void RotateParent();
  void ItemPlaced();
  // Sorting helpers kept for template use: the renderer at `layerNo` (its drag's child
  // pictures above it), then the first child picture fades away; and a plain order.
  void ChangeItemLayer(engine::SpriteRenderer* renderer);
  void ChangeSpriteLayer(engine::SpriteRenderer* renderer, int order);

  // The zones this component may aim at (set ones only), for the level's checks.
  std::vector<engine::GameObject*> zones() const;

 protected:
  bool isTarget(engine::Collider2D& other) const override;
  void enteredTarget(engine::Collider2D& other) override;
  void leftTarget(engine::Collider2D& other) override;

 private:
  Level30* level() const;
  void freeItem();
  void lockItem();
  void finalPutAway();
  void placeFeedback() const;
  static void setAlpha(const engine::Ref<engine::GameObject>& layer, float alpha);
  static void fadeLayer(const engine::Ref<engine::GameObject>& layer, float alpha, float time,
                        bool hideAfter = false);
};

}  // namespace spruce
