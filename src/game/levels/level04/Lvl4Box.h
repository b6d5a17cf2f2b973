#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace spruce {

class Level4;

// One of the wardrobe's small boxes: a tap opens or closes it; once it holds its total it closes
// for good. `boxSR` is the open box's picture; its first child covers the box's front while an
// item drops in.
class Lvl4Box : public engine::Component {
  SPRUCE_COMPONENT(Lvl4Box, engine::Component)

  engine::Ref<Level4> thisLevel;
  engine::Ref<engine::GameObject> boxSR;
  bool isOpen = false;
  bool isDone = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onPointerDown() override;

  // Opens the box (not once it is done).
  void OpenBox();
  // Closes the box for good.
  void CloseBox();

  // The cover over the box's front (the first child of the open picture), or null.
  engine::GameObject* cover() const;

 private:
  Level4* level() const;
  void show(bool open, int clip);
};

}  // namespace spruce
