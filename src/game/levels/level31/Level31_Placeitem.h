#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/kit/ContactSound.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class BasicDrag;
class Level31;

// On a child of a dragged pin, band or tool of level 31 (with its own trigger collider): a pin or
// band let go over the box drops into it; the bottle touched to all three shampoo spots, or the
// brush, towel or dryer rubbed over the hair for its time, ends its step on the release. The
// rubbing counts only while the tool is held over the hair in its step; the time rubbed is kept
// (the brush's second step needs only the rest of its total).
class Level31_Placeitem : public engine::Component {
  SPRUCE_COMPONENT(Level31_Placeitem, engine::Component)

 public:
  engine::Ref<Level31> thisLevel;
  engine::Ref<BasicDrag> ParentTool;
  engine::Ref<engine::GameObject> boxTarget, hairbrushTarget;
  std::string itemType;
  std::shared_ptr<engine::AudioClip> placeSound;
  bool vibrateOnPlace = false;
  bool randomizePosition = false;
  float randomRadius = 0.5f;
  engine::Ref<engine::SpriteRenderer> thisSpriteRenderer;
  std::shared_ptr<engine::Sprite> defaultSprite, pickedSprite;
  bool isPlaced = false, isInsideCollider = false, hasTriggeredAction = false;
  engine::Vec3 startPos;
  engine::Quat startRot;
  float dragTimer = 0;
  std::set<const engine::GameObject*> shampooTargetsHit;
  bool sfxOnDrag = false;
  std::shared_ptr<engine::AudioClip> dragSound;
  float nextSfxTime = 0;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onDestroy() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerStay2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

  void OnPickItem();
  void PlaceItem();
  // ParentTool becomes the drag of the parent object.
  void setparent();

  bool isTool() const;
  // Whether `o` is this item's own target (the box, the hair, one of the spots).
  bool isOwnTarget(const engine::GameObject& o) const;
  // The rubbing time the tool needs in the current step (0: none there).
  float threshold() const;

 private:
  Level31* level() const;
  void PlaySfx();
  void triggerAction();
  void drop();
  bool onTarget() const;
  kit::ContactSound contact_;
  unsigned long long down_ = 0, up_ = 0;
  engine::Ref<BasicDrag> subscribed_;
};

}  // namespace spruce
