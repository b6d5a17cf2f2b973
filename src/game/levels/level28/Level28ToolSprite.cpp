/*
 * Swaps a cleaning tool's picture between its resting and held looks. At start it finds the
 * PaintDragNew and SpriteRenderer on its own object, builds one HeldEffects from them and hooks
 * itself to the tool's mouse events. From then on a press starts that effect and a release stops
 * it.
 */
#include "game/levels/level28/Level28ToolSprite.h"

#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/kit/HeldEffects.h"
#include "game/levels/kit/LevelKit.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level28ToolSprite, m("OnPickItem", &Level28ToolSprite::OnPickItem);
                m("OnReleaseItem", &Level28ToolSprite::OnReleaseItem);)

void Level28ToolSprite::fields(Fields& f) {
  Super::fields(f);
  f("default_Sp", default_Sp);
  f("selected_Sp", selected_Sp);
}

void Level28ToolSprite::validate(std::vector<std::string>& problems) const {
  if (!default_Sp || !selected_Sp)
    problems.push_back("Level28ToolSprite: default_Sp and selected_Sp must both be set");
  if (!getComponent<PaintDragNew>() || !getComponent<SpriteRenderer>())
    problems.push_back("Level28ToolSprite: its object needs a PaintDragNew and a SpriteRenderer");
}

void Level28ToolSprite::start() {
  parentTool = getComponent<PaintDragNew>();
  spriteRenderer = getComponent<SpriteRenderer>();
  PaintDragNew* tool = parentTool.get();
  SpriteRenderer* r = spriteRenderer.get();
  // Without both components nothing is hooked and effects_ stays null, which the two handlers
  // below test for.
  if (!tool || !r) return;
  if (default_Sp) r->setSprite(default_Sp);
  HeldEffects::Spec spec;
  spec.picture = spriteRenderer;
  spec.heldPicture = selected_Sp;
  effects_ = std::make_shared<HeldEffects>(spec);
  Ref<Level28ToolSprite> self = this;
  tool->OnMouseDownEvent.add([self] {
    if (self) self->OnPickItem();
  });
  tool->OnMouseUpEvent.add([self] {
    if (self) self->OnReleaseItem();
  });
}

// A press is ignored while the level refuses input, so the tool keeps its resting picture.
void Level28ToolSprite::OnPickItem() {
  if (effects_ && !kit::inputRefused()) effects_->start();
}

// Unlike the press, the release does not ask whether input is refused: a tool picked up just
// before a refusal must still drop its held look.
void Level28ToolSprite::OnReleaseItem() {
  if (effects_) effects_->stop();
}

}  // namespace spruce
