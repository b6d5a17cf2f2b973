/*
 * Simulates the two steps of an in-app review: a request yields a ticket, and a launch with that
 * ticket shows a card. Both return an operation at once, which the caller watches until isDone;
 * the launch finishes when closeCard, run by the button or the timer, queues its completion.
 */
#include "game/services/sdk/ReviewSdk.h"

#include "game/services/sdk/ServiceCards.h"
#include "game/services/sdk/ServiceQueue.h"

namespace spruce::sdk {
StandInReview::StandInReview(const ReviewScript& script)
    : StandInService("review"), script_(script) {
  if (script.throwOnNextCall) throwOnNextCall();
}

StandInReview::~StandInReview() {
  cards::remove(card_);
}

std::shared_ptr<ReviewOperation<ReviewInfo>> StandInReview::requestReviewFlow() {
  record("requestReviewFlow");
  auto op = std::make_shared<ReviewOperation<ReviewInfo>>();
  int error = script_.requestError, ticket = nextTicket_++;
  postLater(alive_, script_.latency, "review request", [this, op, error, ticket] {
    // The error and ticket are filled in before isDone, so a finished operation is complete. On an
    // error the id stays 0, which launchReviewFlow refuses.
    op->error = error;
    if (!error) op->result.id = ticket;
    op->isDone = true;
    recordCallback("onReviewFlowRequested", {{"error", error}});
  });
  return op;
}

std::shared_ptr<ReviewOperation<NoResult>> StandInReview::launchReviewFlow(const ReviewInfo& info) {
  record("launchReviewFlow", {{"ticket", info.id}});
  auto op = std::make_shared<ReviewOperation<NoResult>>();
  // A scripted error comes first; otherwise error 1 stands for a missing ticket or a card already
  // up. Failures show no card.
  int error = script_.launchError ? script_.launchError : (info.id == 0 || card_ ? 1 : 0);
  if (error) {
    postLater(alive_, script_.latency, "review launch", [this, op, error] {
      op->error = error;
      op->isDone = true;
      recordCallback("onReviewFlowLaunched", {{"error", error}});
    });
    return op;
  }
  using engine::Color;
  engine::GameObject* root = cards::canvas("ReviewCard", cards::kCardOrder);
  card_ = root;
  launching_ = op;
  cards::panel(root, "ReviewBackdrop", {540, 960}, {1080, 1920}, Color(0.23f, 0.25f, 0.32f, 0.5f));
  cards::panel(root, "ReviewPanel", {540, 960}, {820, 520}, Color::white(), "panel.svg");
  cards::label(root, "ReviewTitle", "Rate this game", {540, 1110}, {760, 110}, 64,
               Color::fromHex("#3B3F51"));
  // Centres run from x = 300 to 780 in steps of 120, symmetrical about 540.
  for (int i = 0; i < 5; ++i)
    cards::panel(root, "ReviewStar" + std::to_string(i), {300.0f + 120.0f * i, 970}, {100, 100},
                 Color::white(), "star_full.svg");
  std::weak_ptr<bool> weak = alive_;
  cards::button(root, "ReviewClose", "Not now", {540, 800}, {420, 130}, "button_blue.svg",
                [this, weak] {
                  if (!weak.expired()) closeCard();
                });
  postLater(alive_, script_.cardSeconds, "review card", [this, op] {
    // If the button closed this card and another launch followed, launching_ holds a different
    // operation, and this old timer must not close the newer card.
    if (launching_ == op) closeCard();
  });
  return op;
}

void StandInReview::closeCard() {
  cards::remove(card_);
  // Taking the operation out of launching_ makes a repeated close complete nothing twice.
  if (auto op = std::move(launching_)) {
    launching_ = nullptr;
    postLater(alive_, 0, "review launch", [this, op] {
      op->isDone = true;
      recordCallback("onReviewFlowLaunched", {{"error", 0}});
    });
  }
}

}  // namespace spruce::sdk
