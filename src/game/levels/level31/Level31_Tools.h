#pragma once
// What level 31's tools do while they are held: the cream tub's lid lifts, the dryer's air
// blows, the shower sprays, a shower head tilts toward the hair. Each listens to its tool's press
// and release from its start until it is destroyed.
#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace spruce {

class BasicDrag;
class PaintDragNew;

// A press and release pair on a tool's actions, removed when the owner goes.
struct ToolHooks {
  engine::Action::Token down = 0, up = 0;
};

// The cream tub's lid: up to local y `t_Pos` on a press (0.15 s), back to `s_Pos` 0.2 s after
// the release.
class Level31_Creambox : public engine::Component {
  SPRUCE_COMPONENT(Level31_Creambox, engine::Component)

 public:
  engine::Ref<PaintDragNew> parentTool;
  float s_Pos = 0, t_Pos = 0;

  void fields(engine::Fields& f) override;
  void start() override;
  void onDestroy() override;

 private:
  ToolHooks hooks_;
};

// The dryer's air: while the dryer is held `air_rendr` shows `air_1` and `air_2` in turn every
// 0.25 s; the release stops it and leaves `air_1` (or nothing with `hideOnRelease`). The
// routine's handle is cleared when it stops, so the air blows again at the next press.
class Level31_Dryer : public engine::Component {
  SPRUCE_COMPONENT(Level31_Dryer, engine::Component)

 public:
  engine::Ref<BasicDrag> parentTool;
  engine::Ref<engine::SpriteRenderer> air_rendr;
  std::shared_ptr<engine::Sprite> air_1, air_2;
  bool hideOnRelease = false;

  void fields(engine::Fields& f) override;
  void start() override;
  void onDestroy() override;

  void StartAir();
  void StopAir();
  bool blowing() const { return bool(running_); }

 private:
  engine::Routine airRoutine();
  engine::Wait wait_{0.25};
  engine::RoutineHandle running_;
  ToolHooks hooks_;
};

// The shower's spray: `waterShowerVfx` plays while the shower is held.
class Level31_Shower : public engine::Component {
  SPRUCE_COMPONENT(Level31_Shower, engine::Component)

 public:
  engine::Ref<PaintDragNew> paintDragController;
  engine::Ref<engine::ParticleSystem> waterShowerVfx;

  void fields(engine::Fields& f) override;
  void start() override;
  void onDestroy() override;

 private:
  ToolHooks hooks_;
};

// A tool that turns to `t_Rot` (Euler degrees) over 0.5 s when picked and back to `s_Rot` when
// let go.
class RotateOnPick : public engine::Component {
  SPRUCE_COMPONENT(RotateOnPick, engine::Component)

 public:
  engine::Ref<PaintDragNew> parentTool;
  engine::Vec3 s_Rot, t_Rot;

  void fields(engine::Fields& f) override;
  void start() override;
  void onDestroy() override;

 private:
  ToolHooks hooks_;
};

}  // namespace spruce
