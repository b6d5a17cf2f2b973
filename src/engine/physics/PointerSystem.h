#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

class Collider2D;

// Pointer dispatch to colliders (module order 25), in the frame's pointer phase, from the
// primary pointer of Input:
//  - press: the UI hit test is asked first; when it takes the point the press never reaches a
//    collider. Otherwise it goes to the topmost enabled collider on an active object under the
//    point (triggers too): ranked by the draw order of the object's renderer, or of its nearest
//    ancestor's (an enabled renderer; several on one object: the one drawn last), colliders
//    without any renderer below all rendered ones, ties to the later created collider.
//    onPointerDown goes to the object's components that are enabled at that moment.
//  - drag: onPointerDown's receivers get onPointerDrag every later frame while the pointer is
//    held, and onPointerUp when it is released, wherever it is then and even if the collider
//    was switched off meanwhile; each only while the receiver lives and its object is active.
//  - a second finger never presses, drags or releases; with multiTouchEnabled off (as the game
//    sets it) a press of the primary pointer while another finger is down is ignored too.
// Polling (Input: pressed, held, released this frame, position, touch count) is not filtered.
class PointerSystem : public System {
 public:
  PointerSystem();
  explicit PointerSystem(World& world);

  static PointerSystem& of(World& world);

  void pointerPhase() override;

  // The UI layer's hook: true when a UI element under the point (reference pixels) takes it.
  using UiHitTest = std::function<bool(Vec2 referencePixels)>;
  void setUiHitTest(UiHitTest test) { uiHitTest_ = std::move(test); }

  // The object pressed and still held, or null.
  GameObject* pressedObject() const { return pressed_.get(); }
  Collider2D* pressedCollider() const;
  // The collider a press at this world point would go to, or null.
  Collider2D* pick(Vec2 worldPoint) const;
  // The pointer as a world point at depth z, through the main camera.
  Vec3 pointerWorld(float depth = 0) const;

 private:
  void press();
  void forEachReceiver(void (Component::*hook)());

  World* world_;
  UiHitTest uiHitTest_;
  Ref<GameObject> pressed_;
  Ref<Component> pressedCollider_;
  std::vector<Ref<Component>> receivers_;
};

}  // namespace engine
