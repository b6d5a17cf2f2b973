#include "game/core/LevelData.h"

#include "engine/data/Fields.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level12/Lvl12TapPainter.h"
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

}  // namespace spruce
