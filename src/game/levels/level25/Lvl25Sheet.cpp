/*
 * Passes the game's pause state to a page book each frame and answers for the book when the game
 * asks whether it is held.
 */
#include "game/levels/level25/Lvl25Sheet.h"

#include "engine/data/Fields.h"
#include "engine/render/PageCurl.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl25Sheet)

void Lvl25Sheet::fields(Fields& f) {
  Super::fields(f);
  f("Book", Book);
}

void Lvl25Sheet::validate(std::vector<std::string>& problems) const {
  if (!Book) problems.push_back("Lvl25Sheet: Book (the sheet's page book) is not set");
}

void Lvl25Sheet::update() {
  PageBook* book = Book.get();
  if (!book) return;
  bool paused = kit::inputRefused();
  // Set again every frame, so turning comes back by itself once input is accepted.
  book->interactable = !paused;
  if (paused) book->fallBack();
}

bool Lvl25Sheet::isHeld() const {
  const PageBook* book = Book.get();
  return book && book->held();
}

void Lvl25Sheet::endHold() {
  if (PageBook* book = Book.get()) book->fallBack();
}

}  // namespace spruce
