#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/HeldThing.h"

namespace engine {
class PageBook;
}

namespace spruce {

// A protective sheet of the phone, the book that peels it seen by the game: while the game is
// paused (a pop-up, the time-out's offer) the sheet takes no turn and a turn in progress falls
// back; a sheet being turned is held, so pause, skip, timer and hint wait for it, and the
// time-out ends the turn.
class Lvl25Sheet : public engine::Component, public HeldThing {
  SPRUCE_COMPONENT(Lvl25Sheet, engine::Component)

  engine::Ref<engine::PageBook> Book;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void update() override;

  bool isHeld() const override;
  void endHold() override;
  const engine::GameObject& heldObject() const override { return gameObject(); }
};

}  // namespace spruce
