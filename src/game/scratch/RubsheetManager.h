#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/scratch/Rubsheet.h"

namespace engine {
class Camera;
class GameObject;
class Sprite;
}  // namespace engine

namespace spruce {

class EraseProgress;

// Wires one scratch surface together when its object is first active, before the painter
// starts: the painter's camera, brush picture and scale, mode and cut-off counting, and the
// display object that shows the surface (the game's surfaces use a sprite, SpriteCard).
// Levels write InputEnabled together with the painter's; only the painter's takes effect.
class RubsheetManager : public engine::Component {
  SPRUCE_COMPONENT(RubsheetManager, engine::Component)

 public:
  enum class RubsheetRenderType { MeshRenderer = 0, SpriteRenderer = 1, CanvasRenderer = 2 };

  engine::Ref<engine::Camera> MainCamera;
  RubsheetRenderType RenderType = RubsheetRenderType::MeshRenderer;
  std::shared_ptr<engine::Sprite> ScratchSurfaceSprite;
  // The picture has transparent parts: only its opaque parts count toward the erased fraction.
  bool ScratchSurfaceSpriteHasAlpha = false;
  float MaskProgressCutOffValue = 0.33f;  // kept for the templates; the cut-off is fixed at 1/3
  std::shared_ptr<engine::Sprite> EraseTexture;
  engine::Vec2 EraseTextureScale{1, 1};
  bool InputEnabled = true;
  engine::Ref<Rubsheet> Card;
  Rubsheet::ScratchMode Mode = Rubsheet::ScratchMode::Erase;
  engine::Ref<EraseProgress> Progress;
  engine::Ref<engine::GameObject> MeshCard, SpriteCard, ImageCard;

  void fields(engine::Fields& f) override;
  void awake() override;

  // A new brush picture for the painter.
  void SetEraseTexture(std::shared_ptr<engine::Sprite> texture);
  // The painter's ResetRenderTexture.
  void ResetRubsheet();
};

}  // namespace spruce
