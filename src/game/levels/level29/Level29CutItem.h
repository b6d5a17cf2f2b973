#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace spruce {

class BasicDrag;
class Knife_Controller;
class Level29;
class Lvl29FadeItem;

// Cuts one peeled vegetable on the board: when the sharp knife, let go over it, leaves it on
// its way home, a chopping knife crosses the vegetable for 1.5 s with ten chops, and the
// vegetable gives way to its pieces and its peel.
class Level29CutItem : public engine::Component {
  SPRUCE_COMPONENT(Level29CutItem, engine::Component)

  engine::Ref<Lvl29FadeItem> fadeItem;
  engine::Ref<Level29> thisLevel;
  engine::Ref<BasicDrag> knifeTool;
  engine::Ref<Knife_Controller> knifeController;
  engine::Ref<engine::Transform> knife_Mask;  // the chopping knife
  bool isCutCompletd = false;
  engine::Ref<engine::GameObject> CutItemMove;  // the pieces
  std::vector<engine::Ref<engine::GameObject>> wasteItems;
  bool mouseReleased = true;
  std::shared_ptr<engine::AudioClip> knifeSfx;
  float knife_Spos = 0, knife_Fpos = 0;  // local x of the chop's start and end
  int eventIndex = 0;
  bool oneOnly = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onDestroy() override;
  void onTriggerExit2D(engine::Collider2D& other) override;

  void mouseDown() { mouseReleased = false; }
  void mouseUp() { mouseReleased = true; }
  void TryStartCut();

 private:
  Level29* level() const;
  void cutDone();
  engine::Routine chopSounds();
  engine::Tween chop_;
  float chopBaseY_ = 1;
  engine::Action::Token down_ = 0, up_ = 0;
};

}  // namespace spruce
