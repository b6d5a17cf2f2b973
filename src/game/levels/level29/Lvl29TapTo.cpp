/*
 * Turns an accepted press into the bound event, then an optional switch-off one second later and
 * an optional sound. The game's own refusal is tested before the gate, so a press refused there
 * does not use up the delay.
 */
#include "game/levels/level29/Lvl29TapTo.h"

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "game/core/AudioController.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl29TapTo, m("DisableAfterDelay", &Lvl29TapTo::DisableAfterDelay);)

void Lvl29TapTo::fields(Fields& f) {
  Super::fields(f);
  f("DisableIt", DisableIt);
  f("clip", clip);
  f("OnCompleteEvent", OnCompleteEvent);
  f("m_PressDelay", m_PressDelay);
}

void Lvl29TapTo::onPointerDown() {
  if (kit::inputRefused()) return;
  // Copied at each press, so the value loaded through fields() is the one the gate uses.
  gate_.delay = m_PressDelay;
  if (!gate_.pass()) return;
  isDone = true;
  OnCompleteEvent.invoke();
  if (DisableIt) invoke("DisableAfterDelay", 1.0f);
  if (!clip) return;
  kit::safely("button sound", [this] {
    if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(1, clip, 0);
  });
}

void Lvl29TapTo::DisableAfterDelay() {
  gameObject().setActive(false);
}

}  // namespace spruce
