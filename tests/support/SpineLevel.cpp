/*
 * Registers both components and ties two SpineLevel methods to string names.
 */
#include "support/SpineLevel.h"

namespace spruce::test {
SPRUCE_REGISTER(SpineLevel, m("LevelComplete", &SpineLevel::LevelComplete);
                m("ItemPlaced", &SpineLevel::ItemPlaced);)
SPRUCE_REGISTER(SpinePlacer)
}  // namespace spruce::test
