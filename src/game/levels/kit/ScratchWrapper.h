#pragma once
// A rub surface bound to its rub tool (a shower over the hair, a cotton pad over a mould, a
// sponge in the fridge). The component sits on the surface object (which has a 2D trigger
// collider) and, while that object is active and the surface not done:
//  - hands the surface to the tool: the tool's PaintManager, eraseProgress and SubCompleteEvent
//    (the heart) become this surface's. The first time, the manager's display (SpriteCard) and
//    picture (ScratchSurfaceSprite) are written before its object is switched on, since the
//    manager wires itself when first active; `setupDelay` seconds later (a painter clears its
//    mask on its first frame) the surface is prepared, with its input off. A paint-on surface's
//    picture is switched off until then (it would show whole meanwhile);
//  - arms the surface while the tool is held (EnableRemoving on the tool's press, DisableRemoving
//    on its release);
//  - plays the contact sound (a clip and a medium haptic every 0.45 s, while the tool is held and
//    play is not paused) and tells the subclass of each frame of contact;
//  - gives one heart at the tool when its erased fraction reaches the limit (StepDoneHeart);
//  - on the tool's OnScratchComplete (bound in the template to CompleteScratching) raises its
//    template-bound OnComplete once and, `resetDelay` later, resets the tool.
// It binds to the tool each time its object is switched on and unbinds when it is switched off
// (or, with `unbindOnlyWhenDestroyed`, binds once and unbinds when destroyed): a surface switched
// off before its step and on again at its step is bound at its step either way.
// The reset takes the surface away from the tool (when it still holds it), so that the polls its
// earlier presses left running, which the reset re-arms, find nothing more to finish here: one
// OnComplete and one heart per surface, and the tool stays where the level parks it.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/ContactSound.h"
#include "game/scratch/Rubsheet.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class EraseProgress;
class PaintDragNew;
class RubsheetManager;

class ScratchWrapper : public engine::Component {
  SPRUCE_COMPONENT(ScratchWrapper, engine::Component)

 public:
  // How the surface is prepared after `setupDelay`. Both end with a paint-on (Restore) surface
  // fully hidden and a scrub-off (Erase) one fully shown, the input off.
  enum class Setup {
    ClearModeFill,   // cleared, the mode set, input off, filled in Restore
    ModeFillOrClear  // the mode set, input off, filled in Restore or cleared in Erase
  };
  struct Settings {
    float setupDelay = 0.25f;
    Setup setup = Setup::ClearModeFill;
    // At completion the tool's collider goes off and its isDragging is cleared (else both are
    // left alone).
    bool retireToolOnComplete = true;
    // The tool reset after completion: canDrag false, canReturn true, its completion flags
    // cleared, its collider on or off.
    float resetDelay = 0.15f;
    bool colliderOnAtReset = false;
    bool unbindOnlyWhenDestroyed = false;
    // A line written to the log at completion (none when empty).
    std::string completeLogLine;
  };

  engine::Ref<PaintDragNew> Tool;
  engine::Ref<engine::SpriteRenderer> surfaceImg;
  std::shared_ptr<engine::AudioClip> toolSfx;
  Rubsheet::ScratchMode mode = Rubsheet::ScratchMode::Erase;
  engine::Ref<RubsheetManager> PaintManager;
  engine::Ref<EraseProgress> eraseProgress;
  engine::Vec2 BrushScale{1, 1};
  engine::Event OnComplete;
  float nextSfxTime = 0;
  bool isCompleted = false;  // template switch: the contact sound never plays
  bool isDone = false;       // the surface has reported
  bool isFading = false;
  engine::Tween fadeTween;

  void fields(engine::Fields& f) override;
  // The surface's own checks: tool, picture, manager and reader set, the manager's object
  // switched off until the surface is handed over, the tool's OnScratchComplete bound to this
  // CompleteScratching.
  void validate(std::vector<std::string>& problems) const override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onTriggerStay2D(engine::Collider2D& other) override;

  // The hand-over (above); the first one also wires and prepares the surface.
  void SetupScratch();
  void EnableRemoving();
  void DisableRemoving();
  void StepDoneHeart();
  void CompleteScratching();
  // Kills `fadeTween` when `isFading` is set.
  void StopFade();

  const Settings& settings() const { return settings_; }
  bool prepared() const { return prepared_; }
  // Whether `other` is the tool's collider.
  bool isTool(const engine::Collider2D& other) const;

 protected:
  // A variant's settings, given in its constructor.
  Settings settings_;

  // The heart at the tool (the level's HeartCompletion); by default the game's completion heart
  // and the shine there.
  virtual void heartAt(engine::Vec3 at);
  // Each frame the tool's collider overlaps the surface, also once it is done; `soundDue` is true
  // on the frames the contact sound's 0.45 s gate opened (every frame without a clip or with
  // `isCompleted`), never once the surface is done.
  virtual void toolContact(bool soundDue) {}
  // Right after OnComplete was raised.
  virtual void completed() {}

 private:
  void bind();
  void unbind();
  void scheduleSetup();
  void prepareNow();
  void resetTool();

  kit::ContactSound contact_;
  bool bound_ = false;
  bool wired_ = false;
  bool prepared_ = false;
  bool setupPending_ = false;
  bool hiddenUntilPrepared_ = false;
  engine::Action::Token down_ = 0, up_ = 0;
  // The tool held this surface when it completed (so the reset only takes back its own).
  engine::Ref<PaintDragNew> boundTool_;
};

namespace kit {
// A level validator's check of one wrapped surface: set, its object switched off until its step,
// and its OnComplete bound to `handler` of `level`.
void checkWrapper(std::vector<std::string>& problems, const char* name, const ScratchWrapper* w,
                  const engine::Object* level, const char* handler);
}  // namespace kit

}  // namespace spruce
