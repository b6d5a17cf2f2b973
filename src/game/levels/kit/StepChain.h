#pragma once
// A level's steps as one chain, run by the level's bound step methods. Each link is one step:
// the number its StartStepN / StepNDone carry, its row of the level's rub steps (a step with a
// rub tool), the level's own done flag, the method its end starts (by name, at once or after a
// delay), the hints of its start and end, the cards its end fades and its step event.
//
//   using Link = kit::StepChain::Link;
//   chain_.links = {Link(1).rub(0).then("StartStep2"),
//                   Link(2).rub(1).flag(isStep2Done).then("StartStep3", 0.5f).hintAtEnd(1),
//                   Link(3).flag(isStep3Done).then("StartStep4"), ...};
//   void StartStep1() { chain_.start(1); }
//   void Step2Done() { chain_.done(2, [this] { /* what step 2's end does of its own */ }); }
//
// A step's end runs once, in this order: its flag set, its rub tool retired (sent away, its
// surfaces' done settings), its cards faded, the level's own work, the next step's start, the
// hint, the step event.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace spruce {

class LevelBase;

namespace kit::scratch {
class RubSteps;
}

namespace kit {

class StepChain {
 public:
  struct Link {
    explicit Link(int step) : step(step) {}
    // Its row in the level's rub steps: started by `start`, retired by `done`. None: a step
    // without a rub tool (a drag, a tap, a count), which the level starts itself.
    Link& rub(size_t r) {
      row = r;
      return *this;
    }
    // The level's own "step done" flag: set by `done`, and a step already flagged ends no more.
    Link& flag(bool& f) {
      doneFlag = &f;
      return *this;
    }
    // The level method the end starts ("StartStep3"): at once, or by name after `after`
    // seconds. None: the level finishes, or goes on by itself.
    Link& then(std::string method, std::optional<float> after = {}) {
      next = std::move(method);
      nextAfter = after;
      return *this;
    }
    // The hint shown from the step's start, and from its end.
    Link& hint(int n) {
      startHint = n;
      return *this;
    }
    Link& hintAtEnd(int n) {
      endHint = n;
      return *this;
    }
    // At the end, the picture (SpriteCard) of each surface of its row faded out over `duration`.
    Link& fades(float duration) {
      cardFade = duration;
      return *this;
    }
    // The part of its step event ("3" sends <theme>_Step3_Comp); by default the step number.
    Link& event(std::string part) {
      eventPart = std::move(part);
      return *this;
    }

    int step;
    std::optional<size_t> row;
    bool* doneFlag = nullptr;
    std::string next;
    std::optional<float> nextAfter;
    std::optional<int> startHint, endHint;
    std::optional<float> cardFade;
    std::string eventPart;
  };

  // `level` and `rubs` outlive the chain (both are the level's).
  StepChain(LevelBase& level, scratch::RubSteps& rubs) : level_(&level), rubs_(&rubs) {}

  std::vector<Link> links;

  // Step `step` starts: its start hint, then its rub row. A step with no link logs.
  void start(int step);
  // Step `step` ends (above), running `own` where the level's own work goes. True the first
  // time; false (nothing done) when it has ended already, its flag is set, its rub row is done,
  // or it has no link.
  bool done(int step, const std::function<void()>& own = {});
  bool isDone(int step) const;

 private:
  const Link* find(int step) const;

  LevelBase* level_;
  scratch::RubSteps* rubs_;
  std::vector<int> ended_;
};

}  // namespace kit
}  // namespace spruce
