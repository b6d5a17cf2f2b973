#pragma once
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

namespace engine {

// Text in the world, drawn at its object's pose and sorted like any renderer. `fontSize` is
// the font's size in world units; `alignment` says which point of the text block sits on the
// object's position (MiddleCenter: its centre). Lines wrap at `wrapWidth` world units when it
// is above 0.
class TextRenderer : public Renderer {
  SPRUCE_COMPONENT(TextRenderer, Renderer)

  std::string text;
  float fontSize = 0.5f;
  bool bold = false;
  Color color{0x3B / 255.0f, 0x3F / 255.0f, 0x51 / 255.0f, 1};
  TextAlign alignment = TextAlign::MiddleCenter;
  float wrapWidth = 0;

  Rect worldBounds(const Affine2D& world) const override;
  void draw(DrawContext& ctx, const Affine2D& world) override;
  void fields(Fields& f) override;

 private:
  // The text block of the given size (world units) in local space, placed by the alignment.
  Rect localRect(float width, float height) const;
};

}  // namespace engine
