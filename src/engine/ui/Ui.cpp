/*
 * Implements the UI components: saved fields, inherited group state, and the reactions of buttons,
 * sliders and scroll views to pointer calls. Pointer positions arrive in canvas units and are
 * turned into local ones through RectTransform where an element needs them. A slider maps the
 * pointer to a value and moves its fill and handle by their anchors. A scroll view moves its
 * content's anchored position during a drag, then lets the remaining velocity carry it on in
 * lateUpdate(), which also reports movement.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"

namespace engine {

SPRUCE_REGISTER(Canvas)
SPRUCE_REGISTER(GraphicRaycaster)
SPRUCE_REGISTER(CanvasGroup)
SPRUCE_REGISTER(Graphic)
SPRUCE_REGISTER(Image)
SPRUCE_REGISTER(Text)
SPRUCE_REGISTER(Selectable)
SPRUCE_REGISTER(Button, m("click", &Button::click);)
SPRUCE_REGISTER(Slider, m("setValue", &Slider::setValue);)
SPRUCE_REGISTER(ScrollRect,
                m("setVerticalNormalizedPosition", &ScrollRect::setVerticalNormalizedPosition);)

void Canvas::fields(Fields& f) {
  Super::fields(f);
  f("sortingOrder", sortingOrder);
}

void CanvasGroup::fields(Fields& f) {
  Super::fields(f);
  f("alpha", alpha);
  f("interactable", interactable);
  f("blocksRaycasts", blocksRaycasts);
}

void Graphic::fields(Fields& f) {
  Super::fields(f);
  f("color", color);
  f("raycastTarget", raycastTarget);
}

RectTransform* Graphic::rectTransform() const {
  return getComponent<RectTransform>();
}

Color Graphic::effectiveColor() const {
  Color c = color;
  // The walk starts at the graphic's own object, so a group there counts too. Alphas multiply:
  // colour alpha 1 under two groups of 0.5 gives 0.25.
  for (GameObject* g = &gameObject(); g; g = g->parent())
    for (CanvasGroup* cg : g->getComponents<CanvasGroup>())
      if (cg->isActiveAndEnabled()) c.a *= cg->alpha;
  return c;
}

void Image::fields(Fields& f) {
  Super::fields(f);
  f("sprite", sprite);
  f("imageType", type);  // "type" names the component itself
  f("fillMethod", fillMethod);
  f("fillAmount", fillAmount);
  f("fillOrigin", fillOrigin);
  f("fillClockwise", fillClockwise);
  f("preserveAspect", preserveAspect);
}

void Text::fields(Fields& f) {
  Super::fields(f);
  f("text", text);
  f("fontSize", fontSize);
  f("bold", bold);
  f("alignment", alignment);
}

void Selectable::fields(Fields& f) {
  Super::fields(f);
  f("interactable", interactable);
}

bool Selectable::isInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (GameObject* g = &gameObject(); g; g = g->parent())
    for (CanvasGroup* cg : g->getComponents<CanvasGroup>())
      if (cg->isActiveAndEnabled() && !cg->interactable) return false;
  return true;
}

void Button::fields(Fields& f) {
  Super::fields(f);
  f("onClick", onClick);
  f("targetGraphic", targetGraphic);
}

// The release branch writes back what the press branch saved, so a call with false must follow one
// with true; pressed_ ensures that. Alpha is left as it was.
void Button::setPressedLook(bool on) {
  Graphic* g = targetGraphic.get();
  if (!g) g = getComponent<Graphic>();
  if (!g) return;
  if (on) {
    normal_ = g->color;
    g->color = {normal_.r * 0.82f, normal_.g * 0.82f, normal_.b * 0.82f, normal_.a};
  } else {
    g->color = normal_;
  }
}

void Button::uiPointerDown(Vec2) {
  if (!isInteractable()) return;
  pressed_ = true;
  setPressedLook(true);
}

void Button::uiPointerUp(Vec2, bool inside) {
  if (!pressed_) return;
  // The state and colour are restored before click(), so handlers see a button that is no longer
  // pressed. Interactability is checked again because it may have changed during the press.
  pressed_ = false;
  setPressedLook(false);
  if (inside && isInteractable()) click();
}

void Button::uiCancel() {
  if (!pressed_) return;
  // With pressed_ cleared, a later uiPointerUp() returns early and raises no click.
  pressed_ = false;
  setPressedLook(false);
}

void Button::click() {
  onClick.invoke();
}

void Slider::fields(Fields& f) {
  Super::fields(f);
  f("minValue", minValue);
  f("maxValue", maxValue);
  f("wholeNumbers", wholeNumbers);
  // The field goes to initial_, not value_: clamping needs the range and the visuals need their
  // references, so start() applies it later. A value set by code before start() sets valueSet_ and
  // wins.
  f("value", initial_);
  f("fillRect", fillRect);
  f("handleRect", handleRect);
  f("onValueChanged", onValueChanged);
  valueSet_ = false;
}

void Slider::start() {
  if (!valueSet_) setValueWithoutNotify(initial_);
}

float Slider::clampValue(float v) const {
  // The bounds are sorted because std::clamp requires lo <= hi, while minValue may be the larger
  // one.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::setValueWithoutNotify(float v) {
  value_ = clampValue(v);
  valueSet_ = true;
  updateVisuals();
}

void Slider::setValue(float v) {
  float before = value_;
  bool first = !valueSet_;
  setValueWithoutNotify(v);
  // The first set raises the event even when the value equals the default 0. Later ones compare
  // clamped values, so pushing past the end of the range stays silent.
  if (first || value_ != before) onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Works for a reversed range too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  return (value_ - minValue) / (maxValue - minValue);
}

void Slider::updateVisuals() {
  float n = clamp01(normalizedValue());
  if (RectTransform* fr = fillRect.get()) {
    fr->anchorMin = {0, fr->anchorMin.y};
    fr->anchorMax = {n, fr->anchorMax.y};
  }
  if (RectTransform* h = handleRect.get()) {
    // Both x anchors get the same fraction, so the handle moves but keeps its width, whereas the
    // fill stretches from 0 to n.
    h->anchorMin = {n, h->anchorMin.y};
    h->anchorMax = {n, h->anchorMax.y};
  }
}

void Slider::valueFromPointer(Vec2 canvas) {
  RectTransform* rt = getComponent<RectTransform>();
  if (!rt) return;
  Vec2 l = rt->canvasToLocal(canvas);
  Rect r = rt->rect();
  // Subtracting r.x turns pivot space into a distance from the left edge: width 200, pivot 0.5 and
  // l.x 50 give (50 + 100) / 200 = 0.75. A rect without width yields minValue.
  float n = r.w > 0 ? clamp01((l.x - r.x) / r.w) : 0;
  setValue(minValue + (maxValue - minValue) * n);
}

void Slider::uiPointerDown(Vec2 canvas) {
  if (isInteractable()) valueFromPointer(canvas);
}
void Slider::uiDrag(Vec2 canvas) {
  if (isInteractable()) valueFromPointer(canvas);
}

void ScrollRect::fields(Fields& f) {
  Super::fields(f);
  f("content", content);
  f("viewport", viewport);
  f("vertical", vertical);
  f("horizontal", horizontal);
  f("inertia", inertia);
  f("decelerationRate", decelerationRate);
  f("onValueChanged", onValueChanged);
}

RectTransform* ScrollRect::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return getComponent<RectTransform>();
}

float ScrollRect::scrollRange() const {
  RectTransform* c = content.get();
  RectTransform* v = view();
  if (!c || !v) return 0;
  // Content 3000 high in a view of 1800 can scroll by 1200; content that fits gives 0.
  return std::max(0.0f, c->rect().h - v->rect().h);
}

// The content is anchored at the viewport's top; its anchored y runs from 0 (top) to the range.
float ScrollRect::verticalNormalizedPosition() const {
  RectTransform* c = content.get();
  float range = scrollRange();
  // Content that fits counts as being at the top, which also avoids dividing by zero. With range
  // 1200, y 300 gives 0.75.
  if (!c || range <= 0) return 1;
  return 1.0f - std::clamp(c->anchoredPosition.y / range, 0.0f, 1.0f);
}

void ScrollRect::setVerticalNormalizedPosition(float v) {
  RectTransform* c = content.get();
  if (!c) return;
  c->anchoredPosition.y = (1.0f - clamp01(v)) * scrollRange();
  // Otherwise a fling still running would carry the content away from the position just set.
  velocity_ = {};
}

void ScrollRect::clampContent() {
  RectTransform* c = content.get();
  if (!c) return;
  float range = scrollRange();
  if (c->anchoredPosition.y < 0) {
    c->anchoredPosition.y = 0;
    velocity_.y = 0;
  } else if (c->anchoredPosition.y > range) {
    c->anchoredPosition.y = range;
    velocity_.y = 0;
  }
}

void ScrollRect::uiPointerDown(Vec2 canvas) {
  dragging_ = true;
  last_ = canvas;
  velocity_ = {};
}

void ScrollRect::uiDrag(Vec2 canvas) {
  RectTransform* c = content.get();
  if (!dragging_ || !c) return;
  Vec2 d = canvas - last_;
  last_ = canvas;
  if (vertical) c->anchoredPosition.y += d.y;
  if (horizontal) c->anchoredPosition.x += d.x;
  float dt = Time::unscaledDeltaTime();
  // Averages each new speed with the old one to smooth jitter: from rest, two moves at 1000
  // units/s give 500, then 750. A frame with no elapsed time keeps the old velocity.
  if (dt > 0) velocity_ = Vec2::lerp(velocity_, d / dt, 0.5f);
  clampContent();
}

void ScrollRect::uiPointerUp(Vec2, bool) {
  dragging_ = false;
  if (!inertia) velocity_ = {};
}

void ScrollRect::lateUpdate() {
  RectTransform* c = content.get();
  if (!dragging_ && c) {
    float dt = Time::unscaledDeltaTime();
    if (velocity_.sqrLength() < 1.0f) {
      velocity_ = {};
    } else {
      if (vertical) c->anchoredPosition.y += velocity_.y * dt;
      if (horizontal) c->anchoredPosition.x += velocity_.x * dt;
      // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a speed of
      // 1000 falls to 135 after one second, however many frames that took.
      velocity_ = velocity_ * std::pow(decelerationRate, dt);
      clampContent();
    }
  }
  // Runs during drags as well, and compares positions, so moves made by tweens or other code are
  // reported too.
  notifyIfMoved();
}

void ScrollRect::notifyIfMoved() {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 now = c->anchoredPosition;
  if (!reportedOnce_) {  // the position the view starts at is no change
    reportedOnce_ = true;
    reported_ = now;
    return;
  }
  if (now.x == reported_.x && now.y == reported_.y) return;
  // Stored before the event, so if a handler moves the content again, the next late update sees a
  // difference and reports it.
  reported_ = now;
  onValueChanged.invoke({0, verticalNormalizedPosition()});
}

}  // namespace engine
