#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

// UI layout in canvas units: the reference resolution 1080 × 1920, origin at the canvas's
// lower-left corner, y up. A rect is placed in its parent's rect by anchors (fractions of the
// parent), a pivot (fraction of its own size), an anchored position and a size delta. The
// object's Transform scale and rotation apply about the pivot (pop-ups scale in that way).
class RectTransform : public Component {
  SPRUCE_COMPONENT(RectTransform, Component)

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  void fields(Fields& f) override;

  // The rect in its own pivot space (x, y at its lower-left corner).
  Rect rect() const;
  Vec2 size() const {
    Rect r = rect();
    return {r.w, r.h};
  }
  // Canvas units from this rect's pivot space, through every ancestor's pose.
  Affine2D toCanvas() const;
  // The four corners in canvas units: lower-left, upper-left, upper-right, lower-right.
  void canvasCorners(Vec2 out[4]) const;
  // The axis-aligned bounds in canvas units.
  Rect canvasBounds() const;
  bool containsCanvasPoint(Vec2 p) const;
  // The parent's rect in the parent's pivot space (the whole canvas for a root).
  Rect parentRect() const;
  RectTransform* parentRectTransform() const;
  // Point in this rect's pivot space from canvas units.
  Vec2 canvasToLocal(Vec2 p) const;

  // Canvas units <-> reference pixels (y down).
  static Vec2 canvasToReference(Vec2 c);
  static Vec2 referenceToCanvas(Vec2 r);
};

}  // namespace engine
