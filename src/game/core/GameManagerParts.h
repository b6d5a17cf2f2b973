#pragma once
// What the GameManager files share: small steps on the scene's optional references.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/AudioController.h"
#include "game/core/Safely.h"

namespace spruce::gm {

inline void setActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (engine::GameObject* o = g.get()) o->setActive(on);
}
inline bool isActive(const engine::Ref<engine::GameObject>& g) {
  return g && g->activeSelf();
}
// AudioController.PlaySfx with no delay; a failure is logged and the step goes on.
inline void playSfx(int source, int clip) {
  safely("sound", [&] {
    if (AudioController* a = AudioController::instance.get()) a->PlaySfx(source, clip, 0);
  });
}

}  // namespace spruce::gm
