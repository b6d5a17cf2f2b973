/*
 * Computes UI layout on demand: nothing is cached, so a changed anchor or pose shows in the next
 * call. rect() sizes an element from its parent's rect, and toCanvas() chains the poses up to the
 * root. Corners, bounds and hit tests are built on those two.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/platform/Input.h"

namespace engine {

SPRUCE_REGISTER(RectTransform)

void RectTransform::fields(Fields& f) {
  Super::fields(f);
  f("anchorMin", anchorMin);
  f("anchorMax", anchorMax);
  f("pivot", pivot);
  f("anchoredPosition", anchoredPosition);
  f("sizeDelta", sizeDelta);
}

RectTransform* RectTransform::parentRectTransform() const {
  GameObject* p = gameObject().parent();
  // Only the direct parent is looked at, so an object whose parent has no RectTransform is laid
  // out as a root.
  return p ? p->getComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
  if (RectTransform* p = parentRectTransform()) return p->rect();
  return {0, 0, kReferenceWidth, kReferenceHeight};
}

Rect RectTransform::rect() const {
  Rect pr = parentRect();
  // Equal anchors leave just sizeDelta. With anchors 0 to 1, a parent 1080 wide and sizeDelta.x
  // -40, w is 1040, and pivot 0.5 puts the left edge at -520.
  float w = pr.w * (anchorMax.x - anchorMin.x) + sizeDelta.x;
  float h = pr.h * (anchorMax.y - anchorMin.y) + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

Affine2D RectTransform::toCanvas() const {
  Rect pr = parentRect();
  Rect r = rect();
  // The pivot's place in the parent's pivot space.
  float ax =
      pr.x + pr.w * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) + anchoredPosition.x;
  float ay =
      pr.y + pr.h * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) + anchoredPosition.y;
  (void)r;
  const Transform& t = transform();
  Affine2D local = Affine2D::trs({ax, ay, 0}, t.localRotationZ(), t.localScale());
  // The local pose applies first, then the parent's.
  if (RectTransform* p = parentRectTransform()) return p->toCanvas() * local;
  return local;
}

void RectTransform::canvasCorners(Vec2 out[4]) const {
  Rect r = rect();
  Affine2D m = toCanvas();
  Vec3 c[4] = {{r.x, r.y, 0}, {r.x, r.y + r.h, 0}, {r.x + r.w, r.y + r.h, 0}, {r.x + r.w, r.y, 0}};
  for (int i = 0; i < 4; ++i) out[i] = m.apply(c[i]).xy();
}

Rect RectTransform::canvasBounds() const {
  Vec2 c[4];
  canvasCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // All four corners count because rotation can make any of them the extreme one: a 100 × 100
  // square turned by 45° has bounds about 141 wide.
  for (auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::canvasToLocal(Vec2 p) const {
  return toCanvas().inverse().apply({p.x, p.y, 0}).xy();
}

bool RectTransform::containsCanvasPoint(Vec2 p) const {
  Affine2D m = toCanvas();
  float det = m.a * m.d - m.b * m.c;
  // A zero scale here or in an ancestor makes the matrix impossible to invert, so this test must
  // come before canvasToLocal().
  if (std::abs(det) < 1e-9f) return false;  // scaled to nothing
  Vec2 l = canvasToLocal(p);
  Rect r = rect();
  return l.x >= r.x && l.x <= r.x + r.w && l.y >= r.y && l.y <= r.y + r.h;
}

Vec2 RectTransform::canvasToReference(Vec2 c) {
  return {c.x, kReferenceHeight - c.y};
}
Vec2 RectTransform::referenceToCanvas(Vec2 r) {
  return {r.x, kReferenceHeight - r.y};
}

}  // namespace engine
