#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

// Watches for the player's first touch in the game scene: the HUD buttons come on and the
// level timer starts counting.
class EnableMainBtns : public engine::Component {
  SPRUCE_COMPONENT(EnableMainBtns, engine::Component)
  bool isDone = false;
  void update() override;
};

// The step-done heart: pops up and away with its sound when the copy starts.
class CompletionHeart : public engine::Component {
  SPRUCE_COMPONENT(CompletionHeart, engine::Component)
  engine::Ref<engine::GameObject> HeartCompletion;
  void fields(engine::Fields& f) override;
  void start() override { ShowCompletionHeart(); }
  void ShowCompletionHeart();
};

// Scrolls its renderer's texture vertically (running water).
class ChangeMaterialOffset : public engine::Component {
  SPRUCE_COMPONENT(ChangeMaterialOffset, engine::Component)
  engine::Vec2 offset{0, 0.15f};
  void fields(engine::Fields& f) override;
  void start() override;
  void update() override;

 private:
  engine::Ref<engine::SpriteRenderer> renderer_;
};

// A flip-book: shows its pictures in turn on its own sprite renderer.
class SpriteChanger : public engine::Component {
  SPRUCE_COMPONENT(SpriteChanger, engine::Component)
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  bool isLooped = false;
  float startDelay = 0.5f;
  float spriteDelay = 0.5f;
  engine::Ref<engine::SpriteRenderer> thisSR;
  void fields(engine::Fields& f) override;
  void start() override;

 private:
  engine::Routine run();
};

// Loads a scene as soon as it starts (the start scene until the splash screen exists).
class LoadSceneOnStart : public engine::Component {
  SPRUCE_COMPONENT(LoadSceneOnStart, engine::Component)
  int scene = 2;
  void fields(engine::Fields& f) override;
  void start() override;
};

}  // namespace spruce
