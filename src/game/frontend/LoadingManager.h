#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace spruce {

// The overlay that covers scene moves, alive for the whole run (the first copy survives scene
// loads; later copies remove themselves). Two transitions: the loading screen (a bar and a
// percentage over everything, with the medium rectangle, for `animTime`) and the shape wipe
// (a random shape in a random colour closes over `animTime2` and opens again).
class LoadingManager : public engine::Component {
  SPRUCE_COMPONENT(LoadingManager, engine::Component)

  static inline engine::Ref<LoadingManager> instance;

  float animTime = 5;
  engine::Ref<engine::GameObject> Canvas_Loading;
  engine::Ref<engine::Slider> progressSlider;
  engine::Ref<engine::Text> progressTxt;

  float animTime2 = 2;
  engine::Ref<engine::GameObject> Loading;
  std::vector<engine::Ref<engine::GameObject>> Shapes;
  // The wipe's colour: the shapes (pictures with a hole) and the edges around them take it.
  engine::Ref<engine::Image> Bg;
  std::vector<engine::Ref<engine::Image>> BgEdges;
  std::vector<engine::Color> AllColors;

  void fields(engine::Fields& f) override;
  void awake() override;
  void onDestroy() override;
  void lateUpdate() override;

  void ShowLoading();
  engine::Routine ExecuteLoading2();
  void ShowLoading2();

  // The percentage the loading screen shows for a bar value (halves go to the even number).
  static int percentOf(float barValue);

 private:
  engine::Routine ExecuteLoading();
  engine::Routine UpdateProgressText();
  // Keeps the edges of the wipe around the shown shape, in the wipe's colour.
  void fitEdges();
};

}  // namespace spruce
