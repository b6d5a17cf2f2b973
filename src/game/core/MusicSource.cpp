/*
 * Plays background music through a single component that claims `instance` when it starts and
 * hands each requested clip to its audio source.
 */
#include "game/core/MusicSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"

namespace spruce {

SPRUCE_REGISTER(MusicSource)

void MusicSource::fields(engine::Fields& f) {
  Super::fields(f);
  f("source", source);
}

void MusicSource::start() {
  engine::claimPersistentSingleton(instance, *this);
}

void MusicSource::PlayMusic(std::shared_ptr<engine::AudioClip> musicClip) {
  // Without a source the clip is dropped and the error names the object to look at.
  if (!source) {
    engine::Log::error("MusicSource on '" + gameObject().name + "': no music source");
    return;
  }
  source->clip = std::move(musicClip);
  source->play();
}

}  // namespace spruce
