#pragma once
#include "engine/core/Math.h"
#include "engine/platform/Input.h"

namespace engine {

// The output size and the letterboxed 9:16 viewport within it, onto which the 1080 × 1920
// reference pixels map.
class Screen {
 public:
  static void setOutputSize(int width, int height);
  static int width();
  static int height();
  // The viewport in output pixels (x, y from the top-left).
  static Rect viewport();
  static Vec2 outputToReference(Vec2 outputPixels);
  static Vec2 referenceToOutput(Vec2 referencePixels);
};

}  // namespace engine
