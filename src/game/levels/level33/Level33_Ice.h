#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class Level33;

// One lump of ice in the fridge. The first touch of the scraper, held, knocks it loose: it
// shivers, falls out of the view and is switched off, its melt puddle grows, the level counts it,
// and the puddle fades away. Later touches (while it falls, or after) do nothing.
class Level33_Ice : public engine::Component {
  SPRUCE_COMPONENT(Level33_Ice, engine::Component)

  engine::Ref<Level33> thisLevel;
  engine::Ref<engine::GameObject> scraper;
  engine::Ref<engine::SpriteRenderer> iceMelt;
  bool isDone = false;
  std::shared_ptr<engine::AudioClip> hitsfx;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void onTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void melted();
};

}  // namespace spruce
