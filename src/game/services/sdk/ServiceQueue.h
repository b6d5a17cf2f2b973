#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace spruce::sdk {

class FullScreenCard;

// What a full-screen ad card shows and whom it tells.
struct FullScreenRequest {
  std::string sdk;                           // the service name, for the log
  std::string format;                        // "Interstitial", "Rewarded", "App open"
  double countdown = 2;                      // seconds of real time until the ad counts as watched
  bool closedEarly = false;                  // the card closes by itself halfway, unwatched
  std::function<void()> opened;              // as the card opens (the loop is still running)
  std::function<void(bool watched)> closed;  // at the start of the frame after it closed
};

// The stand-ins' main-thread queue. A callback is never run inside the call that caused it: it
// is delivered at the start of a later frame, once its latency of real time (the unscaled clock:
// real time in the window, the stepped clock headless) has passed, so the time scale never
// delays it. While a full-screen card suspends the loop nothing is delivered; the card alone
// runs, on real time, and reads the pointer.
class ServiceQueue : public engine::System {
 public:
  // Of the current world (installed with the world's modules).
  static ServiceQueue& get();
  // Some world is alive (its objects can be reached; not so while one is torn down last or the
  // program ends).
  static bool anyWorld();
  explicit ServiceQueue(engine::World& world);
  ~ServiceQueue() override;

  // `f` runs at the start of the first later frame whose real time is at least `seconds` on
  // from now. `what` names the callback in the log of a callback that throws.
  void post(double seconds, std::string what, std::function<void()> f);
  size_t pending() const { return queue_.size(); }
  // Drops every pending callback (a stand-in that was replaced).
  void clear() { queue_.clear(); }

  // Opens a full-screen card at the start of the next frame: it covers everything, the app
  // gets its pause and focus events and the loop is suspended until the card closes (by a tap
  // on its close button, or by itself when its countdown ends). False when a card is already
  // open or about to open.
  bool showFullScreen(FullScreenRequest request);
  bool fullScreenShowing() const { return card_ != nullptr; }
  FullScreenCard* card() const { return card_.get(); }

  void beginFrame() override;
  void suspendedFrame(double realDelta) override;

 private:
  struct Item {
    double due = 0;
    uint64_t postedFrame = 0;
    uint64_t order = 0;
    std::string what;
    std::function<void()> f;
  };
  void openCard();
  void closeCard(bool watched);

  engine::World& world_;
  std::vector<Item> queue_;
  uint64_t frame_ = 0;  // frames begun, counted here: a frame stopped by a card counts too
  uint64_t order_ = 0;
  std::unique_ptr<FullScreenRequest> opening_;
  std::unique_ptr<FullScreenCard> card_;
  std::function<void(bool)> cardClosed_;
};

// Posts `f` to the queue of the current world, to run only if the stand-in that owns `alive` is
// still there when it is due.
void postLater(const std::shared_ptr<bool>& alive, double seconds, std::string what,
               std::function<void()> f);

// Runs one step of a stand-in or its caller; a failure is logged with `what` and play goes on.
void guarded(const std::string& what, const std::function<void()>& f);

}  // namespace spruce::sdk
