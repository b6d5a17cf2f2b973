/*
 * Spins a disc while a tool is held, by having HeldEffects follow the tool's press and release
 * events. The attachment is made in start; until then, or without a tool, RotateDisc and StopDisc
 * do nothing and spinning is false. Level17::stopHeldOf calls StopDisc when it retires the tool.
 */
#include "game/levels/level17/Lvl17DiscRotate.h"

#include "engine/data/Fields.h"
#include "game/levels/kit/HeldEffects.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl17DiscRotate, m("RotateDisc", &Lvl17DiscRotate::RotateDisc);
                m("StopDisc", &Lvl17DiscRotate::StopDisc);)

namespace {
// 50 degrees per 0.05 s is 1000 degrees a second, nearly three full turns.
constexpr float kTurn = -50.0f;
constexpr float kTurnTime = 0.05f;
}  // namespace

void Lvl17DiscRotate::fields(Fields& f) {
  Super::fields(f);
  f("ParentTool", ParentTool);
  f("Disc", Disc);
}

void Lvl17DiscRotate::validate(std::vector<std::string>& problems) const {
  if (!ParentTool) problems.push_back("Lvl17DiscRotate: ParentTool is not set");
  if (!Disc) problems.push_back("Lvl17DiscRotate: Disc is not set");
}

void Lvl17DiscRotate::start() {
  PaintDragNew* tool = ParentTool.get();
  if (!tool) return;
  HeldEffects::Spec spec;
  spec.turned = Disc;
  spec.turnZ = kTurn;
  spec.turnTime = kTurnTime;
  spin_ = HeldEffects::attach(tool->OnMouseDownEvent, tool->OnMouseUpEvent, spec);
}

void Lvl17DiscRotate::RotateDisc() {
  if (spin_) spin_->start();
}

void Lvl17DiscRotate::StopDisc() {
  if (spin_) spin_->stop();
}

bool Lvl17DiscRotate::spinning() const {
  return spin_ && spin_->running();
}

}  // namespace spruce
