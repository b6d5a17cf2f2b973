#pragma once
// Level 10, cookie jars: three jars slide in one after another, each opens its lid, and the
// player drags its seven cookies into it; a full jar closes and the next one comes. The 21st
// cookie finishes the level.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/LevelBase.h"

namespace spruce {

class BasicDrag;

class Level10 : public LevelBase {
  SPRUCE_COMPONENT(Level10, LevelBase)

  static inline engine::Ref<Level10> instance;
  static constexpr int kJars = 3;
  static constexpr int kCookiesPerJar = 7;

  // AllClips: element 0 the jar closing.
  std::vector<engine::Ref<engine::Transform>> Cap;         // the lids of jars 1-3
  std::vector<engine::Ref<engine::Transform>> CapTargets;  // open lid (local position)
  std::vector<engine::Ref<engine::Transform>> CapStarts;   // closed lid (local position)
  // One jar, from the template keys "CookieBottleN", "CookieBoxNTargets" and "BottleNCookies"
  // (N = 1-3).
  struct Jar {
    engine::Ref<engine::Transform> bottle;
    // Resting points inside the jar, one per cookie, filled in order.
    std::vector<engine::Ref<engine::Transform>> restingPoints;
    // Its cookies, hidden until the jar has arrived.
    std::vector<engine::Ref<engine::Transform>> cookies;
    int placed = 0;  // cookies in the jar so far
  };
  std::array<Jar, kJars> jars;
  int itemsPlaced = 0;
  int itemsTotal = 21;
  bool itemsDone = false;

  std::string themeWord() const override { return "Cookie"; }
  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void awake() override;
  void start() override;

  // Slides jar 1-3 in after `delay` seconds; any other number does nothing.
  void MoveInBottle(int bottleNumber, float delay);
  // A cookie was dropped on its jar (boxIndex 0-2; any other value only counts it).
  void ItemPlaced(BasicDrag* Tool, int boxIndex);

  // Where jar n (1-3) stands once it has arrived.
  static float jarX(int bottleNumber);

 private:
  void openLid(int index);
  void closeJar(int index);
};

}  // namespace spruce
