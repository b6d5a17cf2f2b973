/*
 * Plays a tool's sound while the tool is held: start hands the audio source to a held effect
 * attached to the drag's mouse-down and mouse-up events, and PlaySfx and StopSfx drive that same
 * effect by name.
 */
#include "game/levels/level30/Level30_ToolSfx.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Fields.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/HeldEffects.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level30_ToolSfx, m("PlaySfx", &Level30_ToolSfx::PlaySfx);
                m("StopSfx", &Level30_ToolSfx::StopSfx);)

void Level30_ToolSfx::fields(Fields& f) {
  Super::fields(f);
  f("m_AudioSource", m_AudioSource);
  f("parentTool", parentTool);
}

void Level30_ToolSfx::start() {
  BasicDrag* d = parentTool.get();
  // Without a parent tool no effect is attached, so PlaySfx and StopSfx do nothing.
  if (!d) return;
  HeldEffects::Spec spec;
  spec.sound = m_AudioSource;
  sound_ = HeldEffects::attach(d->OnMouseDownEvent, d->OnMouseUpEvent, spec);
}

void Level30_ToolSfx::PlaySfx() {
  if (sound_) sound_->start();
}

void Level30_ToolSfx::StopSfx() {
  if (sound_) sound_->stop();
}

}  // namespace spruce
