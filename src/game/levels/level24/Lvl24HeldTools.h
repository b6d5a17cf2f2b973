#pragma once
// What level 24's tools do while held, each on the kit's held effects, and each stopped when
// its tool is retired (a step may end with the finger still down).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/levels/kit/HeldEffects.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class PaintDragNew;

// A component that hooks held effects to its ParentTool when it starts.
class Lvl24HeldTool : public engine::Component {
  SPRUCE_COMPONENT(Lvl24HeldTool, engine::Component)

  engine::Ref<PaintDragNew> ParentTool;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  // What runs stops, as at a release.
  void StopHeld();
  bool held() const { return fx_ && fx_->running(); }

 protected:
  virtual HeldEffects::Spec spec() const { return {}; }
  virtual void beforeAttach() {}

 private:
  std::shared_ptr<HeldEffects> fx_;
};

// The tool's idle picture swapped for its held one: ParentSR hidden and ChildSR shown while
// held. Each picture is on an object of its own below the tool.
class Lvl24Pick : public Lvl24HeldTool {
  SPRUCE_COMPONENT(Lvl24Pick, Lvl24HeldTool)

  engine::Ref<engine::SpriteRenderer> ParentSR, ChildSR;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

 protected:
  HeldEffects::Spec spec() const override;
};

// The held tool tilts to targetRot over 0.4 s and back to startRot over 0.4 s (about z).
class Lvl24RotateTool : public Lvl24HeldTool {
  SPRUCE_COMPONENT(Lvl24RotateTool, Lvl24HeldTool)

  engine::Vec3 startRot, targetRot;

  void fields(engine::Fields& f) override;

 protected:
  HeldEffects::Spec spec() const override;
};

// A spray picture shown and the tool's pressed picture while held.
class Lvl24ShowerEffect : public Lvl24HeldTool {
  SPRUCE_COMPONENT(Lvl24ShowerEffect, Lvl24HeldTool)

  engine::Ref<engine::SpriteRenderer> ToolSr;
  std::shared_ptr<engine::Sprite> ToolSrNormal, ToolSrSelected;
  engine::Ref<engine::SpriteRenderer> showerSR;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void EnableSprite();
  void DisableSprite();

 protected:
  HeldEffects::Spec spec() const override;
  void beforeAttach() override;
};

}  // namespace spruce
