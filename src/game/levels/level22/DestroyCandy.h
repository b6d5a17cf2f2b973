#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

namespace spruce {

class Level22;

// Level 22's bowl: every candy (an object tagged "Candy") that falls into it is taken away,
// and counted while the count is open; the last of `totalCandies` ends step 2 and fades out the
// falling-candy sound.
class DestroyCandy : public engine::Component {
  SPRUCE_COMPONENT(DestroyCandy, engine::Component)

  engine::Ref<Level22> thisLevel;
  int totalCandies = 0;
  int candyDestroyed = 0;
  engine::Ref<engine::AudioSource> CandyDrop;
  bool isDone = false;

  void fields(engine::Fields& f) override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace spruce
