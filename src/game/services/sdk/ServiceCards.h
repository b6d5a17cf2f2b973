#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/platform/Input.h"
#include "engine/ui/Ui.h"
#include "game/services/sdk/ServiceQueue.h"

namespace spruce::sdk {

// The stand-ins' placeholder pictures: UI objects made in code on canvases above the game's,
// kept across scene loads, removed when the stand-in is done with them. Positions are canvas
// units (1080 x 1920, origin lower-left).
namespace cards {
// Canvas orders above every game canvas: boxes, then the small cards, then full-screen ads.
constexpr int kBoxOrder = 30000;
constexpr int kCardOrder = 31000;
constexpr int kFullScreenOrder = 32000;

engine::GameObject* canvas(const std::string& name, int order);
engine::GameObject* panel(engine::GameObject* parent, const std::string& name, engine::Vec2 centre,
                          engine::Vec2 size, engine::Color color, const char* sprite = nullptr);
engine::Text* label(engine::GameObject* parent, const std::string& name, const std::string& text,
                    engine::Vec2 centre, engine::Vec2 size, int fontSize,
                    engine::Color color = engine::Color::fromHex("#3B3F51"));
engine::Button* button(engine::GameObject* parent, const std::string& name, const std::string& text,
                       engine::Vec2 centre, engine::Vec2 size, const char* sprite,
                       std::function<void()> onClick);
// Destroys a card's root object, if it is still there.
void remove(engine::Ref<engine::GameObject>& root);
}  // namespace cards

// A full-screen ad's card: "Ad", the format, a countdown and a close button over everything.
// It runs only in a suspended loop, on real time, and reads the pointer itself.
class FullScreenCard {
 public:
  explicit FullScreenCard(const FullScreenRequest& request);
  ~FullScreenCard();
  FullScreenCard(const FullScreenCard&) = delete;
  FullScreenCard& operator=(const FullScreenCard&) = delete;

  enum class Outcome { Open, ClosedByTap, ClosedByItself };
  // Moves the countdown on and reads the pointer events of this frame.
  Outcome step(double realDelta, std::deque<engine::PointerEvent> events);
  bool watched() const { return elapsed_ + 1e-9 >= countdown_; }
  double secondsLeft() const;
  // The close button's middle in reference pixels (for taps in scripts and tests).
  engine::Vec2 closeButtonPosition() const;
  // Releases of a press made before the card opened: handed back to the game afterwards.
  const std::vector<engine::PointerEvent>& leftovers() const { return leftovers_; }
  engine::GameObject* root() const { return root_.get(); }

 private:
  bool onClose(engine::Vec2 referencePixels) const;
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::Text> countdownText_;
  engine::Ref<engine::RectTransform> close_;
  double countdown_, closeAt_, elapsed_ = 0;
  bool armed_ = false;
  std::vector<engine::PointerEvent> leftovers_;
};

// A banner or medium-rectangle ad's box at its place.
class PlaceholderBox {
 public:
  // `anchorY`: 1 at the top edge, 0 at the bottom, 0.5 in the middle.
  PlaceholderBox(const std::string& name, const std::string& format, engine::Vec2 size,
                 float anchorY);
  ~PlaceholderBox();
  PlaceholderBox(const PlaceholderBox&) = delete;
  PlaceholderBox& operator=(const PlaceholderBox&) = delete;
  void setShown(bool shown);
  bool shown() const;
  void setAnchorY(float anchorY);
  engine::GameObject* root() const { return root_.get(); }

 private:
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::RectTransform> box_;
  engine::Vec2 size_;
};

}  // namespace spruce::sdk
