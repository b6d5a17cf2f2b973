/*
 * Registers the small drag-flag component with the engine, exposing no methods by name.
 */
#include "game/levels/level12/Lvl12TapPainter.h"

namespace spruce {
SPRUCE_REGISTER(Lvl12TapPainter)
}
