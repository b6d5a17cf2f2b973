/*
 * Ties one sprite renderer to the hold of a tool. start() hooks the tool's down and up events to
 * EnableSprite and DisableSprite and then hides the sprite, so it stays hidden until the first
 * accepted press.
 */
#include "game/levels/level17/Lvl17ShowerEffect.h"

#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/kit/LevelKit.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl17ShowerEffect, m("EnableSprite", &Lvl17ShowerEffect::EnableSprite);
                m("DisableSprite", &Lvl17ShowerEffect::DisableSprite);)

void Lvl17ShowerEffect::fields(Fields& f) {
  Super::fields(f);
  f("ParentTool", ParentTool);
  f("showerSR", showerSR);
}

void Lvl17ShowerEffect::validate(std::vector<std::string>& problems) const {
  if (!ParentTool) problems.push_back("Lvl17ShowerEffect: ParentTool is not set");
  if (!showerSR) problems.push_back("Lvl17ShowerEffect: showerSR is not set");
}

void Lvl17ShowerEffect::start() {
  if (PaintDragNew* tool = ParentTool.get()) {
    Ref<Lvl17ShowerEffect> self = this;
    tool->OnMouseDownEvent.add([self] {
      // A refused press shows nothing. The release below has no such test, so a sprite shown
      // before input was refused still goes off when the tool is let go.
      if (self && !kit::inputRefused()) self->EnableSprite();
    });
    tool->OnMouseUpEvent.add([self] {
      if (self) self->DisableSprite();
    });
  }
  DisableSprite();
}

void Lvl17ShowerEffect::EnableSprite() {
  if (SpriteRenderer* r = showerSR.get()) r->setEnabled(true);
}

void Lvl17ShowerEffect::DisableSprite() {
  if (SpriteRenderer* r = showerSR.get()) r->setEnabled(false);
}

}  // namespace spruce
