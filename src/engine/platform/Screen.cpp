/*
 * Fits a 9:16 viewport into the output and converts points between the two spaces.
 */
#include "engine/platform/Screen.h"

namespace engine {
namespace {
int g_width = 540;
int g_height = 960;
}  // namespace

void Screen::setOutputSize(int w, int h) {
  // Sizes stay at least 1, so viewport() never has a zero side for outputToReference to divide by.
  g_width = w > 0 ? w : 1;
  g_height = h > 0 ? h : 1;
}
int Screen::width() {
  return g_width;
}
int Screen::height() {
  return g_height;
}

Rect Screen::viewport() {
  float w = float(g_width), h = float(g_height);
  float aspect = kReferenceWidth / kReferenceHeight;
  float vw = w, vh = w / aspect;
  // Too tall at full width, so height decides: 1000 × 960 gives a 540 × 960 viewport at x 230.
  if (vh > h) {
    vh = h;
    vw = h * aspect;
  }
  return {(w - vw) * 0.5f, (h - vh) * 0.5f, vw, vh};
}

Vec2 Screen::outputToReference(Vec2 p) {
  Rect v = viewport();
  return {(p.x - v.x) / v.w * kReferenceWidth, (p.y - v.y) / v.h * kReferenceHeight};
}

Vec2 Screen::referenceToOutput(Vec2 p) {
  Rect v = viewport();
  return {v.x + p.x / kReferenceWidth * v.w, v.y + p.y / kReferenceHeight * v.h};
}

}  // namespace engine
