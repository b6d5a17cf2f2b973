#include "game/scratch/PaintDragNew.h"

namespace spruce {
SPRUCE_REGISTER(PaintDragNew)
}
