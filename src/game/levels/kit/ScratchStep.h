#pragma once
// The level side of a rub step: slide the tool in, switch the surface's input on, a heart on the
// tool's sub-completion, and when the tool reports the surface done, retire the tool. Levels
// use these for the few things every rub step does to its tool (PaintDragNew) and its surface
// (RubsheetManager and its painter Rubsheet); a level reads or sets anything else on them
// directly.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {
class SpriteRenderer;
}

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class EraseProgress;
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

// The five ways a step touches a surface's input: the manager's and the painter's InputEnabled
// together, and the painter's IsScratching (which, while set, keeps the painter stamping).
enum class SurfaceInput {
  On,                   // InputEnabled on, IsScratching left alone
  OnScratchingOff,      // InputEnabled on, IsScratching off
  OnAndScratching,      // all three on
  OffAndScratchingOff,  // all three off
  Off,                  // InputEnabled off, IsScratching left alone
};

class HeldEffects;

namespace kit::scratch {

// The three settings most rub steps use: armed (input on, not scratching: a press will paint),
// live (input on and scratching: painting now) and off (input and scratching off).
inline constexpr SurfaceInput kArmed = SurfaceInput::OnScratchingOff;
inline constexpr SurfaceInput kLive = SurfaceInput::OnAndScratching;
inline constexpr SurfaceInput kOff = SurfaceInput::OffAndScratchingOff;

// The surface of a manager: the manager and its painter (Card), either may be unset.
ScratchSurface surfaceOf(const engine::Ref<RubsheetManager>& m);
// Whether the tool's OnScratchComplete is bound to `method` of `level` in the template.
bool completesInto(const PaintDragNew& tool, const engine::Object* level,
                   const std::string& method);

// The surface.
void prepare(const ScratchSurface& s, SurfaceKind kind);
// The manager's and the painter's InputEnabled together. Input that goes on starts a fresh
// stroke at the tip, so a press made while it was off draws no streak from the last stroke's end.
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

void setInput(const ScratchSurface& s, SurfaceInput how);

// Step start: the tool's tweens killed and a local move to `to` (ease `ease`, OutQuad unless
// set, or the tweens' own ease when not `eased`), the surface's input on (a rub step may move
// the local x alone).
struct SlideIn {
  engine::Vec3 to;
  float duration = 0.5f;
  float delay = 0.5f;
  bool eased = true;
  engine::Ease ease = engine::Ease::OutQuad;
};
void startStep(PaintDragNew& tool, const ScratchSurface& s, const SlideIn& slide);

// Step done: the tool retired (collider and component off, not draggable, tweens killed) and sent
// away: a local jump to x 10 or 15 at its own local y (power 1, one jump), a local move down
// to (0, -15), a local move (no ease) to a point or of the local x alone to the point's x, or
// no move at all (`Stay`: the tool's own return home after its finishing release goes on), or
// its tweens stopped where it is (`Stop`: a tool its holder carries off); an object given is
// switched off when the move ends. A paint-on
// surface is cleared so its layer shows whole (a scrub-off one is faded out by the tool itself).
// `OnlyUndraggable` retires nothing: the tool stays live where it lies and only stops being
// draggable (it leaves with its step's objects).
enum class Away { JumpToX10, JumpToX15, DownToY15, MoveTo, MoveX, Stay, Stop, OnlyUndraggable };
struct SendAway {
  float delay = 0.5f;
  float duration = 1.0f;
  Away to = Away::JumpToX10;
};
void finishStep(PaintDragNew& tool, const ScratchSurface& s, SurfaceKind kind,
                const SendAway& away);
void sendAway(PaintDragNew& tool, const SendAway& away, engine::Vec3 point = {},
              const engine::Ref<engine::GameObject>& offOnArrival = {});

// One surface of a rub step and what the step does to it. Unset settings leave it alone.
struct StepSurface {
  ScratchSurface surface;
  SurfaceKind kind = SurfaceKind::ScrubOff;
  std::optional<SurfaceInput> atStart = SurfaceInput::On;
  std::optional<SurfaceInput> onPress, onRelease, whenDone;
  std::optional<engine::Vec2> brushAtStart, brushOnPress;
  // A paint-on surface is cleared when its step is done (its layer shows whole) unless told.
  bool clearWhenDone = true;
};

// A surface of a rub step in the usual way: armed at the start, live while the tool is held, off
// once it is let go, with the step's brush at the start and on each press.
StepSurface armedSurface(const engine::Ref<RubsheetManager>& m, SurfaceKind kind,
                         engine::Vec2 brush);

// Whether a world point lies on the surface's picture (its SpriteCard's bounds): a tool resting
// with its tip there would stamp the armed surface on a press anywhere.
bool onSurfacePicture(engine::Vec3 point, const engine::Ref<RubsheetManager>& m);

// One rub step: a tool, the surfaces it rubs, its slide-in (none for a tool that already lies
// where it is used) and send-away, the objects it shows
// and hides at its start, what is shown while the tool is held, and the heart of its sub-
// completion (the tool's SubCompleteEvent, assigned last at the start).
struct RubStep {
  engine::Ref<PaintDragNew> tool;
  std::vector<StepSurface> surfaces;
  SlideIn slide;
  bool slides = true;       // false for a tool that already lies where it is used
  bool slideXOnly = false;  // the slide-in moves the local x alone, to slide.to.x
  SendAway away;
  engine::Vec3 awayPoint;                        // where MoveTo (or, its x, MoveX) sends the tool
  engine::Ref<engine::GameObject> offOnArrival;  // switched off when the send-away ends
  std::vector<engine::Ref<engine::GameObject>> showAtStart, hideAtStart;
  std::shared_ptr<HeldEffects> held;
  std::function<void()> heart;
  // At the step's end, in one guarded block: the scrub-off surfaces' SpriteCard faded to alpha 0
  // over this many seconds, together with the clear of the paint-on ones (unset: no fade).
  std::optional<float> fadeScrubOffWhenDone;
  // The step's end runs the release settings of its surfaces too (before their done settings).
  bool releaseWhenDone = false;
};

// Step start: the slide-in, each surface's start setting and brush, the objects shown and
// hidden, press and release actions added to the tool for the surfaces' press and release
// settings (a press while the game is paused changes nothing), and the heart.
void startStep(const RubStep& step);
// Step done: the held effects stopped, the tool retired and sent away, each surface's release
// setting (when `releaseWhenDone`) and done setting, paint-on surfaces cleared and, when
// asked, scrub-off ones faded.
void finishStep(const RubStep& step);

// The picture of a surface's SpriteCard faded to `alpha` over `duration` after `delay`, in a
// catch-all (a surface with no picture fades nothing).
void fadeCard(const engine::Ref<RubsheetManager>& m, float alpha, float duration, float delay = 0);

// The template checks of one rub tool: it is set, measures its first surface, has an
// eraseProgress to finish by, its OnScratchComplete is bound to `level`'s `doneMethod`, and each
// of its surfaces (with its Card) is set and painted at a tip inside the tool.
// The picture's alpha faded to the measured share of the surface `tool` finishes by (its
// eraseProgress's GiveProgress) over `duration`, its earlier fades killed; nothing without a
// picture or a reader.
void fadeToShare(engine::SpriteRenderer* picture, PaintDragNew* tool, float duration);

// Whether `inner` is `outer` or lies below it.
bool within(const engine::GameObject* inner, const engine::GameObject* outer);
struct ToolCheck {
  const char* name;
  const PaintDragNew* tool;
  const char* doneMethod;
  std::vector<std::pair<const char*, const RubsheetManager*>> surfaces;
};
void checkTool(std::vector<std::string>& problems, const engine::Object* level,
               const ToolCheck& check);

// Every surface of the steps prepared for its kind and, when `inputOff`, its input off.
void prepareAll(const std::vector<RubStep>& steps, bool inputOff = true);

// One shared rub tool, many surfaces (a peeler over each vegetable in turn, a comb over each
// strand): a surface whose object has waited switched off is handed to the tool. Its display
// (`SpriteCard`) and picture (`ScratchSurfaceSprite`) are written before its object is switched
// on, since the manager wires itself when first active; the tool's `PaintManager` and
// `eraseProgress` become the surface's; `prepareDelay` seconds later (a painter clears its mask
// on its first frame) the surface is prepared for `kind` with its input off, until the tool's
// press switches it on.
struct HandOver {
  engine::Ref<RubsheetManager> manager;
  engine::Ref<EraseProgress> reader;
  engine::Ref<engine::SpriteRenderer> picture;  // the display; its sprite is the surface picture
  SurfaceKind kind = SurfaceKind::ScrubOff;
  float prepareDelay = 0.25f;
};
void handOver(PaintDragNew& tool, const HandOver& surface, engine::Object* owner);
// The tool works on `manager` and `reader` from now on (nothing else changes).
void swapSurface(PaintDragNew& tool, const engine::Ref<RubsheetManager>& manager,
                 const engine::Ref<EraseProgress>& reader);
// A tool that finished a surface takes presses again: its collider on, draggable, going home
// on release, and its completion flags (`isDone`, `canCallComplete`, `isProgDone`) cleared.
// Every poll an earlier press started measures again from now on, so the surface it now holds
// must not be one that can reach its limit unattended (give it a spare that is cleared, input
// off, away from where the tool is used).
void rearm(PaintDragNew& tool);

// A level's rub steps as a table, run in order by the level's step methods.
class RubSteps {
 public:
  std::vector<RubStep> steps;

  // 0.05 s from now (cancelled with `owner`): every surface prepared (input off unless
  // `inputOff` is false) and the objects of later steps switched off.
  void prepareAfterStart(engine::Object* owner, std::vector<engine::Ref<engine::GameObject>> later,
                         bool inputOff = true);
  // Step `i` (from 0) starts; a step number with no row logs and does nothing.
  void start(size_t i);
  // Step `i`'s tool reported its surface done: true the first time (the tool retired and sent
  // away), false after, or for a step with no row.
  bool done(size_t i);
  // The same behind the level's own step flag: nothing when `latch` is set already, else it is
  // set and the step retired.
  bool done(size_t i, bool& latch);
  bool isDone(size_t i) const { return i < done_.size() && done_[i]; }

 private:
  std::vector<bool> done_;
};

}  // namespace kit::scratch
}  // namespace spruce
