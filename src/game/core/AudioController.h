#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace spruce {

// A scene's sound effects, by index on its effect sources, and the stored volumes on the mixer.
// Game scene roles: clip 0 on source 2 the timer tick, 4 on 2 the completion sound, 2 on 3 the
// complete panel, 1 on 3 the fail panel, 5 on 3 the step heart; menu: clip 2 on source 1 the VIP
// unlock. Levels play their own clips on sources 0 to 3 with PlayAnySfx.
class AudioController : public engine::Component {
  SPRUCE_COMPONENT(AudioController, engine::Component)

  // The current scene's copy (the newest one created).
  static inline engine::Ref<AudioController> instance;

  std::shared_ptr<engine::AudioMixer> MainMixer;  // the main mixer when not set
  std::shared_ptr<engine::AudioClip> UiClick;
  engine::Ref<engine::AudioSource> UiClickSource;
  std::vector<engine::Ref<engine::AudioSource>> SfxSources;
  std::vector<std::shared_ptr<engine::AudioClip>> AllClips;

  void fields(engine::Fields& f) override;
  void awake() override;
  void start() override;

  // The mixer's "music" and "sfx" from the stored "MusicVolume" and "SfxVolume" (dB, default 0).
  void SetupThings();
  // Plays AllClips[clipIndex] once on SfxSources[sfxSourceIndex] after `delay` game seconds. A
  // bad index or a missing source or clip logs an error and plays nothing.
  void PlaySfx(int sfxSourceIndex, int clipIndex, float delay);
  void PlayAnySfx(int sfxSourceIndex, std::shared_ptr<engine::AudioClip> anyClip, float delay);
  void PlayUiClickSfx();

 private:
  engine::Routine playLater(int sourceIndex, bool byIndex, int clipIndex,
                            std::shared_ptr<engine::AudioClip> clip, float delay);
};

}  // namespace spruce
