#pragma once
// The level side of a rub step: slide the tool in, switch the surface's input on, a heart on the
// tool's sub-completion, and when the tool reports the surface done, retire the tool. Levels
// use these for the few things every rub step does to its tool (PaintDragNew) and its surface
// (RubsheetManager and its painter Rubsheet); a level reads or sets anything else on them
// directly.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace spruce {

class PaintDragNew;
class RubsheetManager;
class Rubsheet;

// Paint-on: prepared full (FillInstantly, mode Restore), the player paints the layer into view.
// Scrub-off: prepared clear (ClearInstantly, mode Erase), the player rubs the layer away.
enum class SurfaceKind { PaintOn, ScrubOff };

// One scratch surface: its manager and its painter.
struct ScratchSurface {
  engine::Ref<RubsheetManager> manager;
  engine::Ref<Rubsheet> painter;
};

namespace kit::scratch {

// The surface.
void prepare(const ScratchSurface& s, SurfaceKind kind);
// The manager's and the painter's InputEnabled together.
void setInput(const ScratchSurface& s, bool on);
void setBrushScale(const ScratchSurface& s, engine::Vec2 scale);
void clearInstantly(const ScratchSurface& s);

// The tool.
void setCannotBrush(PaintDragNew& tool, bool cannot);
// The tool's SubCompleteEvent, assigned (a plain assignment, not added).
void setSubComplete(PaintDragNew& tool, std::function<void()> heart);
void addPressRelease(PaintDragNew& tool, std::function<void()> press,
                     std::function<void()> release);
void assignPressRelease(PaintDragNew& tool, std::function<void()> press,
                        std::function<void()> release);
void stopParticles(PaintDragNew& tool);
// Its collider and canDrag.
void setToolLive(PaintDragNew& tool, bool live);

// Step start: the tool's tweens killed and a local move to `to` (ease OutQuad), the surface's
// input on.
struct SlideIn {
  engine::Vec3 to;
  float duration = 0.5f;
  float delay = 0.5f;
};
void startStep(PaintDragNew& tool, const ScratchSurface& s, const SlideIn& slide);

// Step done: the tool retired (collider and component off, not draggable, tweens killed) and sent
// away with a local jump to x 10 at its own local y (power 1, one jump); a paint-on surface is
// cleared so its layer shows whole (a scrub-off one is faded out by the tool itself).
struct SendAway {
  float delay = 0.5f;
  float duration = 1.0f;
};
void finishStep(PaintDragNew& tool, const ScratchSurface& s, SurfaceKind kind,
                const SendAway& away);

}  // namespace kit::scratch
}  // namespace spruce
