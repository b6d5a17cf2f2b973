#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/kit/ScratchWrapper.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class Level32;

// A rub surface of level 32 (the dust on the lipstick case, the smudges on its body), bound to
// its rub tool (the cotton pad, the cotton bud). The tool's own dirty layer (`toolOuter`) fades
// in while it rubs. Done, the surface leaves the tool where it is (its stage sends it away) and
// hands it back live a quarter second later.
class Level32_Scratchable : public ScratchWrapper {
  SPRUCE_COMPONENT(Level32_Scratchable, ScratchWrapper)

 public:
  Level32_Scratchable();

  engine::Ref<Level32> thisLevel;
  engine::Ref<engine::SpriteRenderer> toolOuter;

  void fields(engine::Fields& f) override;

 protected:
  void heartAt(engine::Vec3 at) override;
  void toolContact(bool soundDue) override;
};

}  // namespace spruce
