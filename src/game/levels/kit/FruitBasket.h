#pragma once
// The fruit basket of the kitchen levels (7 and 9): it slides in, each tap throws its next fruit
// onto that fruit's place, and the last throw sends it away. A level says where the basket
// stands and what a throw starts for the fruit (dust to wash off, a drag to go live) and what
// the last throw means.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace spruce {

class FruitThrowBasket : public engine::Component {
  SPRUCE_COMPONENT(FruitThrowBasket, engine::Component)

  engine::Ref<engine::Transform> FruitMain;                   // where thrown fruits go
  engine::Ref<engine::Transform> FruitBasket;                 // the basket itself
  std::vector<engine::Ref<engine::Transform>> FruitsTargets;  // fruit k lands on entry k
  int currentCount = 0;                                       // fruits thrown
  bool isDone = false;

  void fields(engine::Fields& f) override;
  // One place per fruit, every place and fruit set.
  void validate(std::vector<std::string>& problems) const override;
  // A press on the basket while the game runs throws the next fruit (the touch count is not
  // tested); once every fruit is out, presses do nothing.
  void onPointerDown() override;

 protected:
  struct Style {
    engine::Vec3 startAt{7, 0, 0};  // local, where the basket waits before it slides in
    float inX = 0, slideTime = 1;
    engine::Ease inEase = engine::Ease::OutQuad;
    float outX = 7, leaveTime = 1;
    engine::Ease outEase = engine::Ease::InBack;
    // A tap's pulse: set to tapScale, out to pulseScale and back.
    float tapScale = 0.466f, pulseScale = 0.5f, pulseTime = 0.2f;
    int pulseLoops = 2;
    // A throw: a jump onto the fruit's place (world).
    float jumpPower = 1, flightTime = 0.5f;
    // The fruit goes under FruitMain as it is thrown (otherwise the level moves it later).
    bool reparentOnThrow = true;
  };
  Style style;

  // The basket put at its waiting point and slid in.
  void slideIn();
  virtual int fruitCount() const = 0;
  virtual engine::Transform* fruit(int k) const = 0;
  // After fruit k's jump has started.
  virtual void thrown(int k) {}
  // A throw that leaves fruits in the basket (its sound).
  virtual void moreToThrow() {}
  // The last fruit is out and the basket on its way out.
  virtual void lastThrown() {}

 private:
  void throwNext();
};

}  // namespace spruce
