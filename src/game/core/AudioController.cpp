/*
 * Applies the stored volumes to the mixer when the scene starts and plays sound effects, at once
 * or after a delay. PlaySfx and PlayAnySfx both start the playLater routine, which does all the
 * index and null checks, while the UI click plays directly on its own source.
 */
#include "game/core/AudioController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/data/Prefs.h"
#include "game/core/Keys.h"

namespace spruce {

SPRUCE_REGISTER(AudioController, m("SetupThings", &AudioController::SetupThings);
                m("PlayUiClickSfx", &AudioController::PlayUiClickSfx);)

void AudioController::fields(engine::Fields& f) {
  Super::fields(f);
  f("MainMixer", MainMixer);
  f("UiClick", UiClick);
  f("UiClickSource", UiClickSource);
  f("SfxSources", SfxSources);
  f("AllClips", AllClips);
}

void AudioController::awake() {
  // A later awake replaces the earlier one, so callers going through instance reach the latest
  // controller.
  instance = this;
}

void AudioController::start() {
  SetupThings();
}

void AudioController::SetupThings() {
  const auto& mixer = MainMixer ? MainMixer : engine::AudioMixer::main();
  mixer->setFloat("music", engine::Prefs::getFloat(keys::kMusicVolume, 0));
  mixer->setFloat("sfx", engine::Prefs::getFloat(keys::kSfxVolume, 0));
}

void AudioController::PlaySfx(int sfxSourceIndex, int clipIndex, float delay) {
  startRoutine(playLater(sfxSourceIndex, true, clipIndex, nullptr, delay));
}

void AudioController::PlayAnySfx(int sfxSourceIndex, std::shared_ptr<engine::AudioClip> anyClip,
                                 float delay) {
  // The routine holds its own shared pointer, so the clip stays alive through the delay even if
  // the caller drops it.
  startRoutine(playLater(sfxSourceIndex, false, 0, std::move(anyClip), delay));
}

void AudioController::PlayUiClickSfx() {
  if (!UiClickSource) {
    engine::Log::error("AudioController: no UiClickSource for the button click");
    return;
  }
  UiClickSource->playOneShot(UiClick);
}

// byIndex: AllClips[clipIndex], else `clip`.
engine::Routine AudioController::playLater(int sourceIndex, bool byIndex, int clipIndex,
                                           std::shared_ptr<engine::AudioClip> clip, float delay) {
  // A delay of zero or less skips the wait. The checks come after it, so they see the lists as
  // they are when the sound is due.
  if (delay > 0) co_await engine::wait(delay);
  const std::string where = "AudioController on '" + gameObject().name + "': ";
  // Valid indices run from 0 to size - 1; with three sources, 3 is refused. The signed comparison
  // also catches negative values before the cast to size_t.
  if (sourceIndex < 0 || sourceIndex >= int(SfxSources.size())) {
    engine::Log::error(where + "no effect source " + std::to_string(sourceIndex) + " (it has " +
                       std::to_string(SfxSources.size()) + ")");
    co_return;
  }
  if (byIndex) {
    if (clipIndex < 0 || clipIndex >= int(AllClips.size())) {
      engine::Log::error(where + "no clip " + std::to_string(clipIndex) + " (it has " +
                         std::to_string(AllClips.size()) + ")");
      co_return;
    }
    clip = AllClips[size_t(clipIndex)];
  }
  engine::AudioSource* source = SfxSources[size_t(sourceIndex)].get();
  // An index in range can still name an empty entry, so the source and the clip are tested
  // separately.
  if (!source) {
    engine::Log::error(where + "effect source " + std::to_string(sourceIndex) + " is missing");
    co_return;
  }
  if (!clip) {
    engine::Log::error(where + "no clip to play on effect source " + std::to_string(sourceIndex));
    co_return;
  }
  source->playOneShot(clip);
}

}  // namespace spruce
