/*
 * Runs posted callbacks at frame starts and drives the one full-screen card that can hold the
 * loop. An accepted request waits in opening_ until beginFrame() turns it into card_; from then on
 * suspendedFrame() steps the card until it closes, and closeCard() resumes the loop and posts the
 * result through the same queue as other callbacks. Frame numbers and due times together decide
 * when a callback may run.
 */
#include "game/services/sdk/ServiceQueue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Input.h"
#include "engine/platform/Modules.h"
#include "game/services/sdk/ServiceCards.h"

namespace spruce::sdk {
namespace {

// Before input: a card that opens as a frame begins takes that frame's pointer events.
engine::detail::ModuleRegistrar queueModule(-10, "service-queue", [](engine::World& w) {
  w.ensureSystem<ServiceQueue>(w);
});

}  // namespace

void guarded(const std::string& what, const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    engine::Log::warning(what + " failed: " + e.what());
  } catch (...) {
    engine::Log::warning(what + " failed");
  }
}

void postLater(const std::shared_ptr<bool>& alive, double seconds, std::string what,
               std::function<void()> f) {
  ServiceQueue::get().post(seconds, std::move(what),
                           [weak = std::weak_ptr<bool>(alive), f = std::move(f)] {
                             // Only the flag's existence counts, not its value; the weak pointer
                             // keeps a waiting callback from prolonging its life.
                             if (!weak.expired()) f();
                           });
}

ServiceQueue& ServiceQueue::get() {
  engine::World& w = engine::World::get();
  return w.ensureSystem<ServiceQueue>(w);
}

namespace {
// A count rather than a flag, so if two queues overlap, the end of one leaves anyWorld() true.
int g_liveQueues = 0;
}

bool ServiceQueue::anyWorld() {
  return g_liveQueues > 0;
}

ServiceQueue::ServiceQueue(engine::World& world) : world_(world) {
  ++g_liveQueues;
}
ServiceQueue::~ServiceQueue() {
  --g_liveQueues;
}

void ServiceQueue::post(double seconds, std::string what, std::function<void()> f) {
  if (!f) return;
  Item item;
  item.due = world_.time().unscaledTime + std::max(0.0, seconds);
  item.postedFrame = frame_;
  item.order = order_++;
  item.what = std::move(what);
  item.f = std::move(f);
  queue_.push_back(std::move(item));
}

void ServiceQueue::beginFrame() {
  ++frame_;
  // Callbacks already due stay queued until a frame begins after the card has closed.
  if (opening_) {
    openCard();
    return;
  }
  // The small margin lets a callback through when the clock falls just short of its due time by
  // rounding.
  const double now = world_.time().unscaledTime + 1e-9;
  std::vector<Item> due;
  for (auto it = queue_.begin(); it != queue_.end();) {
    // With zero seconds, a callback posted in frame 7 has postedFrame 7 and first passes in frame
    // 8.
    if (it->postedFrame < frame_ && it->due <= now) {
      // Taken out before it runs, because a callback that posts would change queue_ during this
      // loop.
      due.push_back(std::move(*it));
      it = queue_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Item& item : due) guarded("services: callback " + item.what, item.f);
}

bool ServiceQueue::showFullScreen(FullScreenRequest request) {
  // A refused request is dropped together with its callbacks, neither of which runs.
  if (card_ || opening_) return false;
  opening_ = std::make_unique<FullScreenRequest>(std::move(request));
  return true;
}

void ServiceQueue::openCard() {
  std::unique_ptr<FullScreenRequest> request = std::move(opening_);
  card_ = std::make_unique<FullScreenCard>(*request);
  cardClosed_ = std::move(request->closed);
  // A phone covers the game with the ad: focus goes, then the app pauses.
  world_.raiseApplicationFocus(false);
  world_.raiseApplicationPause(true);
  engine::Prefs::save();
  if (request->opened) guarded("services: " + request->sdk + " ad opened", request->opened);
  world_.suspend();
}

void ServiceQueue::suspendedFrame(double realDelta) {
  if (!card_) {
    world_.resume();
    return;
  }
  std::deque<engine::PointerEvent> events = engine::Input::get().takeQueued();
  FullScreenCard::Outcome outcome = card_->step(realDelta, std::move(events));
  if (outcome != FullScreenCard::Outcome::Open) closeCard(card_->watched());
}

void ServiceQueue::closeCard(bool watched) {
  // Copied because card_.reset() destroys the list that leftovers() refers to.
  std::vector<engine::PointerEvent> leftovers = card_->leftovers();
  card_.reset();
  world_.resume();
  for (const auto& e : leftovers) engine::Input::get().queue(e);
  world_.raiseApplicationPause(false);
  world_.raiseApplicationFocus(true);
  if (auto closed = std::move(cardClosed_))
    post(0, "ad closed", [closed, watched] { closed(watched); });
}

}  // namespace spruce::sdk
