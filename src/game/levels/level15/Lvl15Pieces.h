#pragma once
// The kit's first steps: the closed kit opened by a tap, the broken pieces in its pans, the
// tweezers that pick one piece at a time and the held copies that drop into their own jars.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/TapTarget.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class BasicDrag;
class Level15;

// Which pan a piece comes from.
enum class Lvl15PeiceType { Peice1 = 0, Peice2 = 1, Peice3 = 2, Peice4 = 3 };

// The closed kit: a tap (one finger, not while paused) opens it once.
class Lvl15EnableKitMain : public TapTarget {
  SPRUCE_COMPONENT(Lvl15EnableKitMain, TapTarget)

  engine::Ref<Level15> thisLevel;
  std::shared_ptr<engine::AudioClip> KitOpenClip;

  void fields(engine::Fields& f) override;

 protected:
  void tapped() override;
};

// A broken piece lying in a pan.
class Lvl15PlatePeice : public engine::Component {
  SPRUCE_COMPONENT(Lvl15PlatePeice, engine::Component)

  Lvl15PeiceType peiceType = Lvl15PeiceType::Peice1;
  int peiceIndex = 0;
  engine::Ref<engine::Collider2D> thisCol;

  void fields(engine::Fields& f) override;
};

// The tweezers: open, they pick the first piece they touch (the piece leaves its pan and its
// copy shows in the closed jaws); holding one, they pick nothing until it flies into its jar.
class Lvl15DetectPeice : public engine::Component {
  SPRUCE_COMPONENT(Lvl15DetectPeice, engine::Component)

  engine::Ref<Level15> thisLevel;
  std::vector<engine::Ref<Lvl15PlatePeice>> AllPeices;
  engine::Ref<engine::Transform> Front, Back;
  // The held copies of each pan's pieces, by peiceIndex.
  std::vector<engine::Ref<engine::GameObject>> Plate1Peices, Plate2Peices, Plate3Peices,
      Plate4Peices;
  bool canPick = true;
  std::shared_ptr<engine::AudioClip> ToolPickClip;
  int selectedPeice = -1;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void onTriggerEnter2D(engine::Collider2D& other) override;

  // The held copy of a piece from pan `type` with index `index`, or null (logged).
  engine::GameObject* heldCopy(Lvl15PeiceType type, int index) const;
  // The jaws open (canPick) or close.
  void openJaws(bool open);

 private:
  const std::vector<engine::Ref<engine::GameObject>>* panList(Lvl15PeiceType type) const;
};

// A held copy in the tweezers' jaws: over its own jar it flies in, once, and the tweezers may
// pick again; any other jar it ignores.
class Lvl15DetectJar : public engine::Component {
  SPRUCE_COMPONENT(Lvl15DetectJar, engine::Component)

  engine::Ref<Level15> thisLevel;
  engine::Ref<BasicDrag> ParentTool;
  engine::Ref<engine::SpriteRenderer> thisSR;
  int JarIndex = 0;
  engine::Ref<engine::GameObject> Jar;
  engine::Ref<engine::SpriteRenderer> Target;  // its resting place in the jar
  std::shared_ptr<engine::AudioClip> ToolPlaceClip;
  bool isPlaced = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void onTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void settle();
};

}  // namespace spruce
