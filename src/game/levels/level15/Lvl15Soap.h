#pragma once
// The soap bottles: dragged onto a soap spot, a bottle hides while its pouring picture plays.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class BasicDrag;
class Level15;

// The first bottle over one of its spots: the spot's pouring picture shows, the spot takes no
// more, the bottle hides (dropping the hold) and the level counts the pour.
class Lvl15DetectSoap : public engine::Component {
  SPRUCE_COMPONENT(Lvl15DetectSoap, engine::Component)

  engine::Ref<Level15> thisLevel;
  engine::Ref<BasicDrag> ParentTool;
  std::vector<engine::Ref<engine::Collider2D>> AllSoaps;
  std::vector<engine::Ref<engine::GameObject>> Anims;
  int selectedPeice = -1;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void onTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  virtual bool notifiesLevel() const { return true; }
};

// The same pour, telling nobody.
class Lvl15DetectSoap3 : public Lvl15DetectSoap {
  SPRUCE_COMPONENT(Lvl15DetectSoap3, Lvl15DetectSoap)

 protected:
  bool notifiesLevel() const override { return false; }
};

// The second bottle over its one spot: its pouring picture, then 1 s later the level's step.
class Lvl15DetectSoap2 : public engine::Component {
  SPRUCE_COMPONENT(Lvl15DetectSoap2, engine::Component)

  engine::Ref<Level15> thisLevel;
  engine::Ref<BasicDrag> ParentTool;
  engine::Ref<engine::Collider2D> SoapCol;
  engine::Ref<engine::GameObject> Anim;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void EnableAfterDelay();
};

// A picture that fades away, once, when its own collider touches this object.
class Lvl15FadeImgOnTrigger : public engine::Component {
  SPRUCE_COMPONENT(Lvl15FadeImgOnTrigger, engine::Component)

  engine::Ref<engine::SpriteRenderer> TargetImg;
  bool isDone = false;

  void fields(engine::Fields& f) override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace spruce
