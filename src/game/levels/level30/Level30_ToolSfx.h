#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

namespace spruce {

class BasicDrag;
class HeldEffects;

// A tool's sound for as long as it is held (a held effect: the release, or the game's end of the
// hold, silences it).
class Level30_ToolSfx : public engine::Component {
  SPRUCE_COMPONENT(Level30_ToolSfx, engine::Component)

  engine::Ref<engine::AudioSource> m_AudioSource;
  engine::Ref<BasicDrag> parentTool;

  void fields(engine::Fields& f) override;
  void start() override;

  void PlaySfx();
  void StopSfx();

 private:
  std::shared_ptr<HeldEffects> sound_;
};

}  // namespace spruce
