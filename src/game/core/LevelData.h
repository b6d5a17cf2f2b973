#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace spruce {

class BasicDrag;
class HeldThing;
class PaintDragNew;

// Base of the level classes Level1 … Level34: the template data the game manager reads.
class LevelData : public engine::Component {
  SPRUCE_COMPONENT(LevelData, engine::Component)

  int levelTime = 120;  // seconds, when the remote timer list has no entry
  std::shared_ptr<engine::Sprite> CompleteIcon;
  std::shared_ptr<engine::Sprite> FailIcon;
  std::vector<std::shared_ptr<engine::Sprite>> HintSprites;
  // The level's own sources: muted while paused, disabled on complete, fail and time-out.
  std::vector<engine::Ref<engine::AudioSource>> DisableSfxOnCompleteFail;
  // What the player can hold: drag items, rub tools, and objects carrying a level's own held
  // tool (any component that is a HeldThing).
  std::vector<engine::Ref<BasicDrag>> AllDrags;
  std::vector<engine::Ref<PaintDragNew>> AllDrags2;
  std::vector<engine::Ref<engine::GameObject>> AllDrags3;

  // One of the three lists as the core walks it. An empty entry (null) ends the walk over the
  // list; in the last list it ends the "is anything held" check with false.
  struct HeldList {
    std::vector<HeldThing*> things;
    bool countsOnlyActiveObjects;  // a held thing whose object is switched off is not held
    bool emptyEntryEndsCheck;
  };
  std::array<HeldList, 3> heldLists() const;
  // The component of `holder` that the player can hold, or null.
  static HeldThing* heldThingOn(const engine::GameObject* holder);

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
};

}  // namespace spruce
