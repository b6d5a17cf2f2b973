// The UI layer: layout, hit tests over the world, buttons, sliders, scroll views, canvas groups.
#include <gtest/gtest.h>

#include "engine/data/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "support/Harness.h"
#include "support/PointerScript.h"

using namespace engine;

namespace {

// Shared by the whole test process, so one test's entries would leak into the next without the
// clear in SetUp. Tests compare the full list, which checks order and the absence of stray calls
// at once.
std::vector<std::string> g_calls;

class UiProbe : public Component {
  SPRUCE_COMPONENT(UiProbe, Component)
  void Add(int n) { g_calls.push_back("Add" + std::to_string(n)); }
  // The cast drops the fraction towards zero: -12.6 would log "Volume-12". A logged "Volume-13"
  // therefore shows that the slider had rounded before it reported.
  void Volume(float v) { g_calls.push_back("Volume" + std::to_string(int(v))); }
  void onPointerDown() override { g_calls.push_back("world press"); }
};
// The names under which the probe's methods can be bound; the log shows whether a button or slider
// reached them.
SPRUCE_REGISTER(UiProbe, m("Add", &UiProbe::Add); m("Volume", &UiProbe::Volume);)

class UiTest : public spruce::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_calls.clear();
    // A fatal failure here makes gtest skip the test body, so tests can look up sample objects
    // without checking for null.
    ASSERT_TRUE(Templates::instantiateOne(*world, "ui/sample"));
    step();
  }
  GameObject* obj(const char* name) { return world->find(name); }
  RectTransform* rt(const char* name) { return obj(name)->getComponent<RectTransform>(); }
  // Reference pixels of a canvas point.
  void press(Vec2 canvas) {
    // Queuing alone changes nothing a test can see: the step that follows runs the frame that
    // handles the event. A press and its release thus fall in separate frames.
    Input::get().queue({PointerEvent::Type::Down, RectTransform::canvasToReference(canvas), 0});
    step();
  }
  void move(Vec2 canvas) {
    Input::get().queue({PointerEvent::Type::Move, RectTransform::canvasToReference(canvas), 0});
    step();
  }
  void release(Vec2 canvas) {
    Input::get().queue({PointerEvent::Type::Up, RectTransform::canvasToReference(canvas), 0});
    step();
  }
  // The result is in canvas units, as press, move and release expect, and is computed anew on each
  // call, so it follows layout changes.
  Vec2 centre(const char* name) {
    Rect b = rt(name)->canvasBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
};

TEST_F(UiTest, LayoutPlacesRectsByAnchorsPivotAndPositionAtAnySize) {
  // One portrait size with the canvas's 9:16 shape and one landscape size.
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1280, 800}}) {
    Screen::setOutputSize(w, h);  // layout is in canvas units: the window size never moves it
    Rect panel = rt("panel")->canvasBounds();
    EXPECT_FLOAT_EQ(panel.x, 90);
    EXPECT_FLOAT_EQ(panel.y, 560);
    EXPECT_FLOAT_EQ(panel.w, 900);
    Rect title = rt("title")->canvasBounds();
    EXPECT_FLOAT_EQ(title.w, 820) << "stretched anchors with a size delta";
    // The panel spans 560 to 1560 with y pointing up, so the title's top edge lies 60 below the
    // panel's.
    EXPECT_FLOAT_EQ(title.y + title.h, 1560 - 60);
    Rect ok = rt("ok")->canvasBounds();
    EXPECT_FLOAT_EQ(ok.x + ok.w / 2, 540);
    EXPECT_FLOAT_EQ(ok.y + ok.h / 2, 1060 - 300);
  }
  // A scaled parent scales its children about its pivot (pop-ups scale in this way).
  obj("panel")->transform().setLocalScale({0.5f, 0.5f, 1});
  Rect ok = rt("ok")->canvasBounds();
  EXPECT_FLOAT_EQ(ok.w, 210);
  // The button's centre was 300 below the panel's centre at 1060; at half scale that offset is
  // 150, which gives 910.
  EXPECT_FLOAT_EQ(ok.y + ok.h / 2, 1060 - 150);
  // The output size is static state that outlives the fixture, so it is put back for later tests.
  Screen::setOutputSize(540, 960);
}

TEST_F(UiTest, AButtonClickReachesItsBoundMethodAndNotTheColliderBelow) {
  press(centre("ok"));
  release(centre("ok"));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Add7"}));
  // Outside the UI the world collider takes the press.
  press({40, 40});
  release({40, 40});
  EXPECT_EQ(g_calls.back(), "world press");
  // A release away from the button is no click.
  g_calls.clear();
  press(centre("ok"));
  // The press still belongs to the button, so the collider under the release point must log
  // nothing either.
  release({40, 40});
  EXPECT_TRUE(g_calls.empty());
  // A non-interactable button still blocks the world.
  obj("ok")->getComponent<Button>()->interactable = false;
  press(centre("ok"));
  release(centre("ok"));
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(UiTest, CanvasGroupsAndTheRaycasterSwitchDecideWhatTakesPresses) {
  auto* group = obj("panel")->addComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  press(centre("ok"));
  release(centre("ok"));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"world press"}));
  group->blocksRaycasts = true;
  group->interactable = false;
  // The world press logged above would otherwise make the emptiness check below fail.
  g_calls.clear();
  press(centre("ok"));
  release(centre("ok"));
  EXPECT_TRUE(g_calls.empty()) << "blocked, but not clickable";
  // Restored so that the disabled raycaster is the only reason left for the press to reach the
  // world.
  group->interactable = true;
  obj("canvas")->getComponent<GraphicRaycaster>()->setEnabled(false);
  press(centre("ok"));
  release(centre("ok"));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"world press"}));
}

TEST_F(UiTest, ASliderClampsAndReportsChanges) {
  auto* s = obj("slider")->getComponent<Slider>();
  EXPECT_FLOAT_EQ(s->value(), -20);
  s->setValue(25);
  // The range is -80 to 0, so 25 clamps to 0 and logs "Volume0".
  EXPECT_FLOAT_EQ(s->value(), 0);
  s->setValue(0);  // no change, no event
  s->wholeNumbers = true;
  s->setValue(-12.6f);
  EXPECT_FLOAT_EQ(s->value(), -13);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Volume0", "Volume-13"}));
  // Dragging along the track sets the value from the pointer.
  Rect track = rt("slider")->canvasBounds();
  press({track.x + track.w * 0.25f, track.y + track.h / 2});
  // A quarter of the way along the range: -80 + 0.25 * 80 = -60.
  EXPECT_FLOAT_EQ(s->value(), -60);
  // Far left of the track: the drag keeps hold of the slider outside its bounds, and the value
  // clamps to the minimum.
  move({track.x - 500, track.y});
  EXPECT_FLOAT_EQ(s->value(), -80);
  release({track.x - 500, track.y});
  EXPECT_FLOAT_EQ(rt("fill")->anchorMax.x, 0);
}

TEST_F(UiTest, AScrollViewMovesItsContentByDragAndStopsAtItsEnds) {
  GameObject* view = make("view", obj("canvas"));
  auto* vr = view->addComponent<RectTransform>();
  vr->sizeDelta = {800, 600};
  view->addComponent<Image>();
  auto* scroll = view->addComponent<ScrollRect>();
  GameObject* content = make("content", view);
  auto* cr = content->addComponent<RectTransform>();
  // Anchored and pivoted at the view's top edge, the content starts with its top showing at
  // position 0, and a growing y moves it up.
  cr->anchorMin = {0, 1};
  cr->anchorMax = {1, 1};
  cr->pivot = {0.5f, 1};
  cr->sizeDelta = {0, 1800};
  scroll->content = cr;
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  press({540, 900});
  // Ten moves of 40, one per frame, give the 400 checked below and leave the speed for the fling.
  for (int i = 1; i <= 10; ++i) move({540, 900 + 40.0f * i});
  EXPECT_NEAR(cr->anchoredPosition.y, 400, 1);
  // Content of 1800 in a view of 600 leaves 1200 to scroll, so 400 gives about 0.667; 1 is the top
  // and 0 the bottom.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 400.0f / 1200.0f, 1e-3);
  release({540, 1300});
  step(120);  // the fling carries on, slows down and never passes the end
  EXPECT_GT(cr->anchoredPosition.y, 440);
  EXPECT_LE(cr->anchoredPosition.y, 1200);
  scroll->setVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(cr->anchoredPosition.y, 1200);
}

TEST_F(UiTest, TheSampleCanvasDraws) {
  ASSERT_TRUE(RenderSystem::savePng(*world, "ui_sample.png", 540, 960));
  SDL_Surface* s = RenderSystem::capture(*world, 540, 960);
  ASSERT_TRUE(s);
  auto px = [&](int x, int y) {
    // Rows are found through the pitch, since a surface row may be longer than its pixels.
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // The button's centre is (540, 760) in canvas units, y up. At half size that is (270, 380), and
  // image rows count from the top, so the row is 960 - 380 = 580.
  auto okPx = px(270, 960 - int((760) / 2));  // the green button's middle
  EXPECT_GT(okPx[1], okPx[0]) << "green";
  SDL_FreeSurface(s);
}

// A veil: an image with no picture over the whole canvas, on a white world with a red square.
class VeilTest : public spruce::test::EngineTest {};

TEST_F(VeilTest, AnImageWithoutAPictureDimsTheWorldBehindItAndTheShotIsOpaque) {
  using spruce::test::Rgba;
  struct Case {
    const char* colour;
  };
  std::vector<Case> cases = {{"#1E2030B0"}, {"#00000080"}, {"#FFFFFF40"}, {"#102030FF"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.colour);
    // The raw string ends just after the colour's opening quote and the second one begins with its
    // closing quote, so the colour lands between them.
    std::string text = R"({"objects": [
      {"id": "camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "backgroundColor": "#FFFFFF"}]},
      {"id": "canvas", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "sizeDelta": [1080, 1920]}, {"type": "Canvas", "sortingOrder": 5}],
       "children": [{"id": "veil", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "color": ")" +
                       std::string(c.colour) + R"("}]}]}]})";
    std::string error;
    auto t = Template::parse(text, "veil.json", &error);
    ASSERT_TRUE(t) << error;
    auto made = Templates::instantiate(*world, *t);
    ASSERT_TRUE(made.ok());
    auto* square = make("square")->addComponent<SpriteRenderer>();
    square->setSprite(spruce::test::svgSprite(spruce::test::solidSvg("#FF0000")));
    step();
    spruce::test::Frame frame(*world);
    ASSERT_TRUE(frame.ok());
    Color veil = Color::fromHex(c.colour);
    // Expected source-over blend. For #00000080 alpha is 128/255, so white becomes 127 in each
    // channel and red becomes (127, 0, 0).
    auto over = [&](Rgba under) {
      auto mix = [&](float v, int u) {
        return int(std::lround(v * 255 * veil.a + u * (1 - veil.a)));
      };
      return Rgba{mix(veil.r, under.r), mix(veil.g, under.g), mix(veil.b, under.b), 255};
    };
    EXPECT_PRED3(spruce::test::near, frame.at(20, 20), over({255, 255, 255, 255}), 2)
        << frame.at(20, 20);
    EXPECT_PRED3(spruce::test::near, frame.at(270, 480), over({255, 0, 0, 255}), 2)
        << frame.at(270, 480);
    // Samples every seventh pixel both ways; the assert stops at the first one that isn't opaque.
    for (int y = 0; y < frame.height(); y += 7)
      for (int x = 0; x < frame.width(); x += 7) ASSERT_EQ(frame.at(x, y).a, 255) << x << "," << y;
    // The world is shared by the cases, so a veil left behind would darken the next case's picture
    // too.
    for (GameObject* g : made.roots) world->destroy(g);
    world->destroy(&square->gameObject());
    step();
  }
}

}  // namespace
