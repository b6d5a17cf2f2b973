#pragma once
// Sauce and cheese: a bowl tapped picks up its paint tool, and the finger then paints the
// surface the tool belongs to. The tool polls the surface's painted share while held; the first
// release after enough is painted ends the step.
#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/HeldThing.h"

namespace engine {
class Camera;
class Collider2D;
}  // namespace engine

namespace spruce {

class EraseProgress;
class RubsheetManager;

// The paint tool of one surface. It is held from the bowl's tap (or a press on its own painting
// area) to the release; the surface takes the brush only while it is held, so nothing paints
// before the bowl is tapped. The game ends its hold (time-out, complete) through HeldThing.
class Lvl12TapPainter : public engine::Component, public HeldThing {
  SPRUCE_COMPONENT(Lvl12TapPainter, engine::Component)

  bool isTapSelected = false;
  bool isDragging = false;
  engine::Ref<engine::GameObject> ToolTip;
  engine::Vec3 ToolTipOffset;
  engine::Ref<RubsheetManager> PaintManager;
  engine::Ref<EraseProgress> eraseProgress;
  float eraseLimit = 0.8f;
  engine::Event OnScratchComplete;
  engine::Action OnMouseDownEvent, OnMouseUpEvent;
  engine::Ref<engine::AudioSource> thisSource;
  engine::Ref<engine::Collider2D> thisCollider;
  engine::Action CompleteEvent;
  engine::Action SubCompleteEvent;
  bool isDone = false;
  bool canCallComplete = false;
  engine::RoutineHandle Co;
  engine::Ref<engine::Camera> thisCamera;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void update() override;
  void onPointerDown() override;
  void onPointerUp() override;

  // The press (also run by the bowl): with the tool selected, one finger and the game running,
  // the drag starts and the tool picture shows.
  void press();
  void OnDragStart();
  void OnDragEnd();
  void HandleDragging();
  void CallTheComplete();
  void ResetState() { isDragging = false; }
  // One reading of the painted share (what the poll does every 0.2 s).
  bool checkProgress();

  bool isHeld() const override { return isDragging; }
  void endHold() override;
  const engine::GameObject& heldObject() const override { return gameObject(); }

 private:
  engine::Routine ProgressChecking();
  void release();
  void setSurfaceInput(bool on) const;
  engine::Wait waitTemp{0.2};
};

// A bowl: tapped while it may be selected, it picks up its paint tool (or puts it back when it
// is already picked up).
class Lvl12SelectPaint : public engine::Component {
  SPRUCE_COMPONENT(Lvl12SelectPaint, engine::Component)

  engine::Ref<Lvl12TapPainter> thisTapPainter;
  std::vector<engine::Ref<engine::GameObject>> objToEnable, objToDisable;
  bool canSelectPaint = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void onPointerDown() override;
  void ResetSelection();

 private:
  void show(bool selected);
};

}  // namespace spruce
