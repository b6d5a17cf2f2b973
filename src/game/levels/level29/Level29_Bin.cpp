/*
 * Registers the bin lid; the header sets its slide distance.
 */
#include "game/levels/level29/Level29_Bin.h"

namespace spruce {

SPRUCE_REGISTER(Level29_Bin)

}  // namespace spruce
