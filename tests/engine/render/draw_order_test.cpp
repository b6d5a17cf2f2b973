// What the render system draws, and in which order: layer, order in layer, z (far first), then
// creation; what it leaves out (off screen, inactive, disabled, broken pictures); overlays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

namespace spruce::test {
namespace {

using engine::Camera;
using engine::Renderer;
using engine::RenderSystem;
using engine::SpriteRenderer;
using engine::Vec3;

// The camera looks at the origin, which lands on pixel (270, 480) of a 540 x 960 frame. The tests
// read that pixel to see which sprite ended up on top.
class DrawOrder : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* cam = make("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<Camera>()->backgroundColor = engine::Color::fromHex("#FFFFFF");
  }
  // Makes a square 100 x 100 picture, 1 unit across, centred on pos. Creation order is the order
  // of the calls, which matters where the other sorting keys tie.
  SpriteRenderer* sprite(const std::string& name, const char* fill, int layer, int order,
                         Vec3 pos = {0, 0, 0}) {
    auto* go = make(name);
    go->transform().setPosition(pos);
    auto* sr = go->addComponent<SpriteRenderer>();
    sr->setSprite(svgSprite(solidSvg(fill)));
    sr->sortingLayer = layer;
    sr->sortingOrder = order;
    return sr;
  }
  std::vector<std::string> names(const std::vector<Renderer*>& rs) {
    std::vector<std::string> out;
    for (auto* r : rs) out.push_back(r->gameObject().name);
    return out;
  }
  // Reads the commands of the last draw, so a frame has to be drawn first. names(drawOrder())
  // needs none.
  std::vector<std::string> drawnNames() {
    std::vector<std::string> out;
    for (auto& c : RenderSystem::of(*world)->lastCommands())
      out.push_back(c.source ? c.source->gameObject().name : "?");
    return out;
  }
};

TEST_F(DrawOrder, LayerThenOrderThenFarZThenCreation) {
  // Made in a shuffled order so that no key agrees with creation by accident.
  sprite("top layer", "#FF0000", 3, -50);
  sprite("order 2", "#00FF00", 1, 2);
  // The camera stands at z -10, so z 5 is the farthest and is drawn before 0 and -5. The two at z
  // 0 tie on layer, order and z and keep their creation order. The x offsets stay below half a
  // sprite's width, so all of them still cover the centre.
  sprite("order 1 far", "#0000FF", 1, 1, {0.1f, 0, 5});
  sprite("order 1 near", "#FFFF00", 1, 1, {0.2f, 0, -5});
  sprite("order 1 z0 first", "#FF00FF", 1, 1, {0.3f, 0, 0});
  sprite("order 1 z0 second", "#00FFFF", 1, 1, {0.4f, 0, 0});
  sprite("bottom layer", "#000000", 0, 100);
  const std::vector<std::string> expected = {
      "bottom layer", "order 1 far", "order 1 z0 first", "order 1 z0 second",
      "order 1 near", "order 2",     "top layer"};
  // "top layer" comes last in spite of order -50 and "bottom layer" first in spite of 100, as
  // order is compared within a layer.
  EXPECT_EQ(names(RenderSystem::of(*world)->drawOrder()), expected);

  Frame frame(*world);
  ASSERT_TRUE(frame.ok());
  EXPECT_EQ(drawnNames(), expected);
  // They all overlap at the centre: the last drawn is what shows.
  EXPECT_EQ(frame.at(270, 480), rgb("#FF0000"));
  // drawsBefore (used for picking) agrees with the drawing.
  auto order = RenderSystem::of(*world)->drawOrder();
  // Written as i + 1 < size because size() - 1 would wrap round for an empty list.
  for (size_t i = 0; i + 1 < order.size(); ++i)
    EXPECT_TRUE(Renderer::drawsBefore(*order[i], *order[i + 1])) << i;
}

TEST_F(DrawOrder, ChangingTheOrderRedrawsOnTop) {
  auto* a = sprite("a", "#FF0000", 0, 0);
  sprite("b", "#0000FF", 0, 1);
  {
    Frame frame(*world);
    EXPECT_EQ(frame.at(270, 480), rgb("#0000FF"));
  }
  // Setting the field is enough: the next frame sorts by the new value.
  a->sortingOrder = 2;
  Frame frame(*world);
  EXPECT_EQ(frame.at(270, 480), rgb("#FF0000"));
}

TEST_F(DrawOrder, LeavesOutWhatCannotBeSeen) {
  // The blue sprites below have higher orders at the same place, so any of them drawn by mistake
  // would hide this red one.
  sprite("visible", "#FF0000", 0, 0);
  sprite("far right", "#00FF00", 0, 0, {40, 0, 0});
  sprite("inactive", "#0000FF", 0, 1)->gameObject().setActive(false);
  sprite("disabled", "#0000FF", 0, 2)->setEnabled(false);
  sprite("transparent", "#0000FF", 0, 3)->setColor({1, 1, 1, 0});
  auto* empty = make("no sprite")->addComponent<SpriteRenderer>();
  empty->sortingOrder = 4;
  Frame frame(*world);
  EXPECT_EQ(drawnNames(), std::vector<std::string>{"visible"});
  EXPECT_EQ(frame.at(270, 480), rgb("#FF0000"));
}

TEST_F(DrawOrder, SortingLayersByNameFromTemplates) {
  std::string error;
  auto t = engine::Template::parse(R"({"objects": [
      {"id": "a", "name": "front", "components": [{"type": "SpriteRenderer", "sprite": "render/cookie.svg",
                                       "sortingLayer": "Foreground"}]},
      {"id": "b", "name": "back", "components": [{"type": "SpriteRenderer", "sprite": "render/cookie.svg",
                                       "sortingLayer": "Background", "sortingOrder": 30}]}]})",
                                   "layers.json", &error);
  // "back" has order 30 and "front" the default, so the result depends on the layer names being
  // turned into layers that compare first.
  ASSERT_TRUE(t) << error;
  ASSERT_TRUE(engine::Templates::instantiate(*world, *t).ok());
  EXPECT_EQ(names(RenderSystem::of(*world)->drawOrder()),
            (std::vector<std::string>{"back", "front"}));

  auto bad = engine::Template::parse(R"({"objects": [{"id": "a", "components": [
      {"type": "SpriteRenderer", "sortingLayer": "Ceiling"}]}]})",
                                     "bad.json", &error);
  ASSERT_TRUE(bad);
  // An unknown layer name gets through parsing and is refused here, when the component is made.
  auto r = engine::Templates::instantiate(*world, *bad);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.errors.front().find("unknown sorting layer 'Ceiling'"), std::string::npos);
}

TEST_F(DrawOrder, BadPicturesNeverCrashTheFrame) {
  // A template naming a missing file fails to load, naming the file.
  std::string error;
  auto t = engine::Template::parse(R"({"objects": [{"id": "a", "components": [
      {"type": "SpriteRenderer", "sprite": "render/no_such_picture.svg"}]}]})",
                                   "missing.json", &error);
  ASSERT_TRUE(t);
  auto r = engine::Templates::instantiate(*world, *t);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.errors.front().find("render/no_such_picture.svg"), std::string::npos);

  // A picture whose file goes away after loading: logged once, drawn as nothing.
  std::string file = data->file("gone.svg");
  ASSERT_TRUE(engine::Files::writeAtomic(file, solidSvg("#000000")));
  auto gone = engine::Sprite::fromFile(file, error);
  ASSERT_TRUE(gone) << error;
  // The sprite loaded while the file existed and has not been drawn yet, so the first frame is
  // what meets the missing file.
  std::filesystem::remove(file);
  // Ordered above the green sprite: if anything of it were drawn, the centre would turn black.
  sprite("broken", "#000000", 0, 1)->setSprite(gone);
  sprite("fine", "#00FF00", 0, 0);
  for (int i = 0; i < 3; ++i) {
    Frame frame(*world);
    EXPECT_EQ(frame.at(270, 480), rgb("#00FF00"));
  }
  // Three frames tried to draw the picture, so a count of one shows that the failure is not logged
  // again for each frame.
  int lines = 0;
  for (auto& l : engine::Log::lines())
    if (l.text.find("gone.svg") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST_F(DrawOrder, OverlaysDrawAfterTheWorldByOrder) {
  // Given a high layer and order to show that overlays do not compete with sprites for their
  // place.
  sprite("world", "#FF0000", 4, 1000);
  auto* rs = RenderSystem::of(*world);
  std::vector<int> ran;
  auto fill = [](SDL_Renderer* r, SDL_Color c) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
    // Covers x 260 to 279 and y 470 to 489: the centre pixel is inside, while (250, 480) still
    // shows the world below.
    SDL_Rect px{260, 470, 20, 20};
    SDL_RenderFillRect(r, &px);
  };
  // Added before the overlay with order 10 but run after it, so the number decides and not the
  // order of adding. The callbacks hold references to ran and fill, so frames have to be drawn
  // while these locals exist.
  rs->addOverlay(20, [&](const engine::DrawContext& ctx) {
    ran.push_back(20);
    fill(ctx.sdl, {0, 0, 255, 255});
  });
  // The returned id, not the order number, is what removeOverlay takes.
  int removed = rs->addOverlay(5, [&](const engine::DrawContext&) { ran.push_back(5); });
  rs->addOverlay(10, [&](const engine::DrawContext& ctx) {
    ran.push_back(10);
    fill(ctx.sdl, {0, 255, 0, 255});
  });
  rs->removeOverlay(removed);
  Frame frame(*world);
  EXPECT_EQ(ran, (std::vector<int>{10, 20}));
  EXPECT_EQ(frame.at(270, 480), rgb("#0000FF"));
  EXPECT_EQ(frame.at(250, 480), rgb("#FF0000"));
}

TEST_F(DrawOrder, TheHeadlessGameDrawsOnlyWhenAsked) {
  auto* s = sprite("a", "#FF0000", 0, 0);
  // Stepping runs game time without drawing, so the SVG has not been turned into pixels and no
  // commands exist.
  step(30);
  EXPECT_EQ(s->sprite()->rasterCount(), 0u);
  EXPECT_TRUE(RenderSystem::of(*world)->lastCommands().empty());
  Frame frame(*world);
  // The picture is rasterised when a frame first needs it.
  EXPECT_EQ(s->sprite()->rasterCount(), 1u);
  EXPECT_EQ(RenderSystem::of(*world)->lastCommands().size(), 1u);
}

}  // namespace
}  // namespace spruce::test
