/*
 * Runs a level's steps from a table of links: starting a step shows its hint and starts its rub
 * row, ending it does the closing work once and leads on to the next. Whether a step is over is
 * read from the chain's own list, the level's flag and the rub row, and one of them is enough to
 * refuse a second end.
 */
#include "game/levels/kit/StepChain.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/levels/kit/LevelBase.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/kit/ScratchStep.h"

using namespace engine;

namespace spruce::kit {

namespace {
void showHint(int n) {
  if (GameManager* g = gm()) g->HintNumber = n;
}
}  // namespace

// The first link with the number wins. The pointer leads into links, so it holds only until that
// vector changes.
const StepChain::Link* StepChain::find(int step) const {
  for (const Link& l : links)
    if (l.step == step) return &l;
  Log::error("step chain of " + level_->gameObject().name + ": there is no step " +
             std::to_string(step));
  return nullptr;
}

bool StepChain::isDone(int step) const {
  if (std::find(ended_.begin(), ended_.end(), step) != ended_.end()) return true;
  for (const Link& l : links)
    if (l.step == step) return (l.doneFlag && *l.doneFlag) || (l.row && rubs_->isDone(*l.row));
  return false;
}

void StepChain::start(int step) {
  const Link* l = find(step);
  if (!l) return;
  if (l->startHint) showHint(*l->startHint);
  if (l->row) rubs_->start(*l->row);
}

bool StepChain::done(int step, const std::function<void()>& own) {
  const Link* found = find(step);
  if (!found || isDone(step)) return false;
  // A copy: the level's own work may change the links.
  const Link l = *found;
  // Recorded before the level's code runs, so a nested done for the same step returns false.
  ended_.push_back(step);
  if (l.doneFlag) *l.doneFlag = true;
  if (l.row) {
    rubs_->done(*l.row);
    if (l.cardFade && *l.row < rubs_->steps.size())
      for (const scratch::StepSurface& s : rubs_->steps[*l.row].surfaces)
        scratch::fadeCard(s.surface.manager, 0, *l.cardFade);
  }
  if (own) own();
  if (!l.next.empty()) {
    if (l.nextAfter)
      level_->invoke(l.next, *l.nextAfter);
    else
      level_->callMethod(l.next);
  }
  // Set after a next step that started at once, so this hint replaces that step's start hint.
  if (l.endHint) showHint(*l.endHint);
  sendStepEvent(level_->themeWord(), l.eventPart.empty() ? std::to_string(step) : l.eventPart);
  return true;
}

}  // namespace spruce::kit
