#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/MaskTexture.h"

namespace engine {
class Camera;
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace spruce {

class RubsheetInput;
class RubsheetRenderer;

// The painter of a scratch surface. It owns the surface's mask (0 = the picture shows, 255 = it
// is hidden), one texel per unit of the surface picture's declared size divided by the quality,
// and draws the surface's sprite through it. While the pointer is held and InputEnabled is set,
// the brush stamps at the world position of the ToolTip object, never at the finger: a hole on
// the press frame and while the tip stands still, then a line from the tip's previous place to
// its new one each frame, drawn a frame later and, with canSpreadMask, repeated seven more
// times 0.02 s apart, each slightly larger. Erase raises the mask, Restore lowers it.
//
// The first frame clears the mask, so a fill or clear made before it is undone.
class Rubsheet : public engine::Component {
  SPRUCE_COMPONENT(Rubsheet, engine::Component)

 public:
  enum class ScratchMode { Erase = 0, Restore = 1 };
  enum class Quality { High = 1, Medium = 2, Low = 4 };

  Rubsheet();
  ~Rubsheet() override;

  engine::Ref<engine::Camera> MainCamera;
  // The display object whose sprite shows the surface (set by the manager).
  engine::Ref<engine::Transform> Surface;
  Quality RenderTextureQuality = Quality::High;
  // The brush picture, rasterised once at its own size; its alpha is the brush's strength.
  std::shared_ptr<engine::Sprite> Eraser;
  engine::Vec2 BrushScale{1, 1};
  engine::Ref<engine::GameObject> ToolTip;
  bool InputEnabled = true;
  bool IsScratching = false;
  bool canSpreadMask = true;
  bool shouldPaintHoles = false;
  // The erased fraction counts only texels where the surface picture is at least a third
  // opaque (the manager sets it for pictures with transparent parts).
  bool cutOffProgress = false;

  ScratchMode Mode() const { return mode_; }
  void setMode(ScratchMode m) { mode_ = m; }

  // Hides the whole surface / shows it whole; both mark the mask scratched.
  void FillInstantly();
  void ClearInstantly();
  void Clearcurrent() { FillInstantly(); }
  // The next frame clears the mask again, as the first frame does.
  void Clear();
  // A new mask, cleared by the next frame.
  void ResetRenderTexture();

  RubsheetInput* GetCardInput() const { return cardInput_.get(); }
  RubsheetRenderer* GetCardrenderer() const { return cardRenderer_.get(); }
  // The mask (null until the painter has started).
  std::shared_ptr<engine::MaskTexture> RenderTexture() const;
  engine::MaskTexture* maskTexture() const;

  // Surface-texture pixel size of the surface picture and world size of the surface.
  engine::Vec2 imageSize() const { return imageSize_; }
  engine::Vec2 boundsSize() const { return boundsSize_; }
  // The surface's picture (null without a sprite renderer on the surface).
  const engine::Sprite* surfacePicture() const;

  // The brush's coverage, and its size in surface-texture pixels before BrushScale.
  const engine::BrushImage& brushImage();
  engine::Vec2 brushSize();
  // A brush made in code instead of the picture; its pixel size is its size.
  void setBrush(engine::BrushImage brush);
  bool hasBrush() const { return Eraser || customBrush_; }

  // The tool tip's position in surface-texture pixels (the pointer handed in is not used).
  engine::Vec2 GetScratchPosition(engine::Vec2 pointer) const;

  // The input's events.
  void OnScratchStart();
  void OnScratchHole(engine::Vec2 position);
  void OnScratchLine(engine::Vec2 start, engine::Vec2 end);

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // The multipliers of a line stamp and its spread repeats.
  static constexpr float kSpread[] = {1.015f, 1.03f, 1.045f, 1.06f, 1.075f, 1.09f, 1.10f};

 private:
  void Init();
  void GetScratchBounds();
  void InitVariables();
  void createRenderer();
  engine::Routine FillingLine(engine::Vec2 start, engine::Vec2 end);

  ScratchMode mode_ = ScratchMode::Erase;
  std::unique_ptr<RubsheetInput> cardInput_;
  std::unique_ptr<RubsheetRenderer> cardRenderer_;
  engine::Ref<engine::SpriteRenderer> surfaceSpriteRenderer_;
  engine::Vec2 imageSize_;
  engine::Vec2 boundsSize_;
  bool isFirstFrame = true;
  std::uint64_t lastFrameId_ = ~std::uint64_t{0};
  engine::Wait spreadWait_{0.02};

  engine::BrushImage brush_;
  engine::Vec2 brushSize_;
  std::shared_ptr<engine::Sprite> brushSource_;
  bool brushBuilt_ = false;
  bool customBrush_ = false;
  mutable bool toolTipMissingLogged_ = false;
};

}  // namespace spruce
