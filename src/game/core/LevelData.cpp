#include "game/core/LevelData.h"

#include "engine/data/Fields.h"
#include "game/core/BasicDrag.h"
#include "game/core/HeldThing.h"
#include "game/scratch/PaintDragNew.h"

namespace spruce {

SPRUCE_REGISTER(LevelData)

void LevelData::fields(engine::Fields& f) {
  Super::fields(f);
  f("levelTime", levelTime);
  f("CompleteIcon", CompleteIcon);
  f("FailIcon", FailIcon);
  f("HintSprites", HintSprites);
  f("DisableSfxOnCompleteFail", DisableSfxOnCompleteFail);
  f("AllDrags", AllDrags);
  f("AllDrags2", AllDrags2);
  f("AllDrags3", AllDrags3);
}

void LevelData::validate(std::vector<std::string>& problems) const {
  for (size_t i = 0; i < AllDrags3.size(); ++i)
    if (AllDrags3[i] && !heldThingOn(AllDrags3[i].get()))
      problems.push_back("AllDrags3[" + std::to_string(i) + "]: '" + AllDrags3[i]->name +
                         "' has nothing the player can hold");
}

HeldThing* LevelData::heldThingOn(const engine::GameObject* holder) {
  if (!holder) return nullptr;
  for (auto& c : holder->components())
    if (auto* thing = dynamic_cast<HeldThing*>(c.get())) return thing;
  return nullptr;
}

std::array<LevelData::HeldList, 3> LevelData::heldLists() const {
  // Items and rub tools count only while their object is on; the last list's things count
  // whatever their object's state, and its first empty entry ends the whole check.
  std::array<HeldList, 3> lists{HeldList{{}, true, false}, HeldList{{}, true, false},
                                HeldList{{}, false, true}};
  for (auto& d : AllDrags) lists[0].things.push_back(d.get());
  for (auto& d : AllDrags2) lists[1].things.push_back(d.get());
  // An object with no held thing reads as an empty entry.
  for (auto& o : AllDrags3) lists[2].things.push_back(heldThingOn(o.get()));
  return lists;
}

}  // namespace spruce
