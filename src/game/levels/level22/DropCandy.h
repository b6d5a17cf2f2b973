#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
}  // namespace engine

namespace spruce {

class BasicDrag;

// Opens level 22's jar once the player has really moved it: until then a looping hint shows
// and the candies sit still in the jar, moving with it; half a second after the jar first
// moves while held, the barrier at its mouth goes and the candies fall free under gravity.
class DropCandy : public engine::Component {
  SPRUCE_COMPONENT(DropCandy, engine::Component)

  static constexpr double kCheckEvery = 0.1;
  static constexpr float kOpenDelay = 0.5f;
  static constexpr float kSoundDelay = 0.5f;

  engine::Ref<BasicDrag> ParentTool;                  // the jar
  engine::Ref<engine::GameObject> InfinityAnim;       // the looping hint
  engine::Ref<engine::GameObject> colliderToDisable;  // the barrier at the jar's mouth
  engine::Ref<engine::AudioSource> CandyDropSource;
  // The candies' bodies: held (kinematic, carried by the jar) until the jar opens.
  std::vector<engine::Ref<engine::Rigidbody2D>> Candies;
  // Where the freed candies go in the hierarchy, so the jar no longer carries them.
  engine::Ref<engine::Transform> CandiesParent;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void DisableCollider();
  void PlaySfx();

 private:
  engine::Routine watchJar();
};

}  // namespace spruce
