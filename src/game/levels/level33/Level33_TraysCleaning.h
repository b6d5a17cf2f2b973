#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace spruce {

class Level33;

// The side view in which the two trays are cleaned (the level's tray step shows it): the first
// tray is tapped over, sprayed and wiped; the second is sprayed and wiped on top, turned over,
// sprayed and wiped again. Each handler retires the tool that finished and brings the next one;
// each runs once, in that order, and only while the level is in its tray step.
class Level33_TraysCleaning : public engine::Component {
  SPRUCE_COMPONENT(Level33_TraysCleaning, engine::Component)

 public:
  // What the view waits for next.
  enum class Stage { Tap1, Spray1, Towel1, SprayTop2, TowelTop2, Spray2, Towel2, Done };

  engine::Ref<Level33> level33;
  engine::Ref<engine::GameObject> tray1, tray1_Fliped;
  engine::Ref<engine::SpriteRenderer> foam1, foam1_1;
  engine::Ref<engine::Transform> sprayTool1, towelTool1;
  engine::Ref<engine::GameObject> tray2, tray2_Fliped;
  engine::Ref<engine::SpriteRenderer> foam2_Top, foam2_Top_erase, foam2, foam2_1;
  engine::Ref<engine::Transform> sprayTool2_Top, towelTool2_Top, sprayTool2, towelTool2;
  std::shared_ptr<engine::AudioClip> tapsfx;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void Tray1Clicked();
  void Tray1Foamed();
  void Tray1Cleaned();
  void StartStep2();
  void Step2FoamedTop();
  void Tray2Clicked();
  void Tray2Foamed();
  void Tray2Cleaned();

  Stage stage() const { return stage_; }
  // The six tools in their order of use.
  std::vector<engine::Transform*> tools() const;

 private:
  // True (and the stage moves on) when `s` is the stage waited for and the level is in its tray
  // step.
  bool advance(Stage s);
  Level33* level() const;

  Stage stage_ = Stage::Tap1;
};

}  // namespace spruce
