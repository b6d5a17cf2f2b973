#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace spruce {

// The one background-music player of the run: the first copy stays across scene loads, later
// copies remove themselves when they start.
class MusicSource : public engine::Component {
  SPRUCE_COMPONENT(MusicSource, engine::Component)

  static inline engine::Ref<MusicSource> instance;
  engine::Ref<engine::AudioSource> source;

  void fields(engine::Fields& f) override;
  void start() override;

  // The source takes the clip and plays it from the beginning, even when it already plays it.
  void PlayMusic(std::shared_ptr<engine::AudioClip> musicClip);
};

}  // namespace spruce
