#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Sprite;

// A UI tree's root: drawn over the world, canvases by sortingOrder (higher on top), each in
// hierarchy order (later children on top).
class Canvas : public Component {
  SPRUCE_COMPONENT(Canvas, Component)
  int sortingOrder = 0;
  void fields(Fields& f) override;
};

// The canvas's input: while disabled, nothing on its canvas takes presses.
class GraphicRaycaster : public Component {
  SPRUCE_COMPONENT(GraphicRaycaster, Component)
};

// Alpha, interactable and raycast blocking for a subtree (multiplied down the tree).
class CanvasGroup : public Component {
  SPRUCE_COMPONENT(CanvasGroup, Component)
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  void fields(Fields& f) override;
};

// Anything drawn on a canvas.
class Graphic : public Component {
  SPRUCE_COMPONENT(Graphic, Component)
  Color color;
  bool raycastTarget = true;
  void fields(Fields& f) override;
  RectTransform* rectTransform() const;
  // Colour with the canvas groups' alpha above it.
  Color effectiveColor() const;
};

class Image : public Graphic {
  SPRUCE_COMPONENT(Image, Graphic)
  enum class Type { Simple = 0, Filled = 1 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom,
                       // 1 right, 2 top, 3 left
  bool fillClockwise = true;
  bool preserveAspect = false;
  void fields(Fields& f) override;
};

class Text : public Graphic {
  SPRUCE_COMPONENT(Text, Graphic)
  enum class Align { Left = 0, Center = 1, Right = 2 };
  std::string text;
  int fontSize = 48;
  bool bold = false;
  Align alignment = Align::Center;
  Text() { raycastTarget = false; }
  void fields(Fields& f) override;
};

// A UI component that takes pointer presses (buttons, sliders, scroll views).
class Selectable : public Component {
  SPRUCE_COMPONENT(Selectable, Component)
  bool interactable = true;
  void fields(Fields& f) override;
  // Interactable here and in every canvas group above.
  bool isInteractable() const;
  virtual void uiPointerDown(Vec2 canvas) {}
  virtual void uiDrag(Vec2 canvas) {}
  // inside: the pointer is still over the element that took the press.
  virtual void uiPointerUp(Vec2 canvas, bool inside) {}
  // The press is taken over by a scroll view (the finger moved); no click follows.
  virtual void uiCancel() {}
};

class Button : public Selectable {
  SPRUCE_COMPONENT(Button, Selectable)
  Event onClick;
  Ref<Graphic> targetGraphic;
  void fields(Fields& f) override;
  void uiPointerDown(Vec2 canvas) override;
  void uiPointerUp(Vec2 canvas, bool inside) override;
  void uiCancel() override;
  bool pressed() const { return pressed_; }
  // Raises onClick as a tap would.
  void click();

 private:
  void setPressedLook(bool on);
  bool pressed_ = false;
  Color normal_;
};

class Slider : public Selectable {
  SPRUCE_COMPONENT(Slider, Selectable)
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  EventOf<float> onValueChanged;
  void fields(Fields& f) override;
  void start() override;
  float value() const { return value_; }
  void setValue(float v);               // clamps, raises onValueChanged when it changes
  void setValueWithoutNotify(float v);  // clamps, no event
  float normalizedValue() const;
  void uiPointerDown(Vec2 canvas) override;
  void uiDrag(Vec2 canvas) override;

 private:
  float clampValue(float v) const;
  void valueFromPointer(Vec2 canvas);
  void updateVisuals();
  float value_ = 0;
  bool valueSet_ = false;
  float initial_ = 0;
};

// A vertical scroll view: the content moves inside the viewport by drag and fling.
class ScrollRect : public Selectable {
  SPRUCE_COMPONENT(ScrollRect, Selectable)
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool vertical = true;
  bool horizontal = false;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second
  // Raised in the late update of every frame in which the content moved (by a drag, a fling,
  // a tween or code), with the normalised position (x 0 left, y 0 bottom … 1 top).
  EventOf<Vec2> onValueChanged;
  void fields(Fields& f) override;
  void lateUpdate() override;
  // 0 = bottom, 1 = top (vertical).
  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float v);
  void uiPointerDown(Vec2 canvas) override;
  void uiDrag(Vec2 canvas) override;
  void uiPointerUp(Vec2 canvas, bool inside) override;
  Vec2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }

 private:
  RectTransform* view() const;
  float scrollRange() const;  // content height beyond the viewport
  void clampContent();
  void notifyIfMoved();
  bool dragging_ = false;
  Vec2 last_;
  Vec2 velocity_;
  Vec2 reported_;
  bool reportedOnce_ = false;
};

}  // namespace engine
