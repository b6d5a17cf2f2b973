// The page curl: pages turned by dragging their free edge, the flip event once per page and
// only past the flip point, the fold drawn as textured triangles, and the half-turned page in
// a screenshot.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/PageCurl.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"
#include "support/PointerScript.h"

using namespace engine;

namespace spruce::test {
namespace {

class PageCurlTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    addMainCamera(*world)->backgroundColor = Color::fromHex("#FFFFFF");
    pointer = std::make_unique<Pointer>(*world);
  }
  // A book at the origin of `pages` pages 2 wide and 3 tall, bound on the left (x -1), its free
  // edge at x 1: red fronts, blue backs.
  PageBook* book(int pageCount = 1) {
    GameObject* go = make("book");
    PageBook* b = go->addComponent<PageBook>();
    b->OnFlip.addListener([this] { ++flips; });
    for (int i = 0; i < pageCount; ++i) {
      GameObject* p = make("page" + std::to_string(i), go);
      BookPage* page = p->addComponent<BookPage>();
      page->front = svgSprite(solidSvg("#FF0000", 200, 300), "front.svg");
      page->back = svgSprite(solidSvg("#0000FF", 200, 300), "back.svg");
      p->addComponent<BoxCollider2D>()->size = {2, 3};
    }
    step();
    return b;
  }
  // Presses at `from`, moves through `path` a frame a point, and lets go at the last one; the
  // turned fraction just before the release.
  float turn(Vec3 from, const std::vector<Vec3>& path, PageBook& b) {
    pointer->press(from);
    for (Vec3 p : path) pointer->move(p);
    float t = b.turnedFraction();
    pointer->release(path.empty() ? from : path.back());
    return t;
  }
  static Vec2 px(float x, float y) { return {270 + x * 96, 480 - y * 96}; }

  std::unique_ptr<Pointer> pointer;
  int flips = 0;
};

TEST_F(PageCurlTest, PointerPathsTurnThePageAndOnlyATurnPastTheFlipPointFlipsIt) {
  struct Case {
    const char* what;
    Vec3 from;
    std::vector<Vec3> path;
    float flipPoint;
    bool interactable;
    float fraction;  // turned, just before the release
    int flips;
  } cases[] = {
      {"a press alone", {0.8f, 0, 0}, {}, 0.5f, true, 0, 0},
      {"short of the flip point falls back",
       {0.8f, 0, 0},
       {{0.4f, 0, 0}, {0, 0, 0}},
       0.5f,
       true,
       0.2f,
       0},
      {"the free edge over the bound edge flips",
       {0.8f, 0, 0},
       {{0, 0, 0}, {-1.2f, 0, 0}},
       0.5f,
       true,
       0.5f,
       1},
      {"pressed anywhere, the free edge follows",
       {-0.5f, 1, 0},
       {{-2, 0.8f, 0}, {-3.5f, 1, 0}},
       0.5f,
       true,
       0.75f,
       1},
      {"dragged past the other side counts as all the way",
       {0.9f, 0, 0},
       {{-6, 0, 0}},
       0.5f,
       true,
       1,
       1},
      {"dragged the wrong way stays flat", {0.5f, 0, 0}, {{2.4f, 0, 0}}, 0.5f, true, 0, 0},
      {"back and forth ends where it is let go",
       {0.8f, 0, 0},
       {{-1.6f, 0, 0}, {0.4f, 0, 0}},
       0.5f,
       true,
       0.1f,
       0},
      {"an early flip point", {0.8f, 0, 0}, {{0, 0, 0}}, 0.15f, true, 0.2f, 1},
      {"not interactable takes no press",
       {0.8f, 0, 0},
       {{-1.2f, 0, 0}, {-3, 0, 0}},
       0.5f,
       false,
       0,
       0},
      {"a press beside the page", {1.5f, 0, 0}, {{-3, 0, 0}}, 0.5f, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flips = 0;
    PageBook* b = book();
    b->flipPoint = c.flipPoint;
    b->interactable = c.interactable;
    EXPECT_NEAR(turn(c.from, c.path, *b), c.fraction, 1e-3);
    EXPECT_EQ(flips, 0) << "nothing raised before the turn has finished";
    stepSeconds(b->turnTime + 0.1);
    EXPECT_FALSE(b->turning());
    EXPECT_EQ(flips, c.flips);
    EXPECT_EQ(b->turnedCount(), c.flips);
    world->destroy(&b->gameObject());
    step();
  }
}

TEST_F(PageCurlTest, EachPageFlipsOnceAndATurnedPageTakesNoPress) {
  PageBook* b = book(2);
  std::vector<BookPage*> pages = b->pages();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(b->topPage(), pages[0]);
  turn({0.8f, 0, 0}, {{-0.5f, 0, 0}, {-1.5f, 0, 0}}, *b);
  stepSeconds(0.5);
  EXPECT_EQ(flips, 1);
  EXPECT_EQ(b->topPage(), pages[1]) << "the second page is on top now";
  // The turned page lies over the left of the bound edge: a press there turns nothing.
  EXPECT_EQ(turn({-2, 0, 0}, {{2, 0, 0}}, *b), 0);
  stepSeconds(0.5);
  EXPECT_EQ(flips, 1);
  turn({0.8f, 0, 0}, {{-0.5f, 0, 0}, {-1.5f, 0, 0}}, *b);
  stepSeconds(0.5);
  EXPECT_EQ(flips, 2);
  EXPECT_EQ(b->topPage(), nullptr);
  // All turned: the book takes no more turns and raises nothing more.
  turn({0.8f, 0, 0}, {{-1.5f, 0, 0}}, *b);
  turn({-1.2f, 0, 0}, {{1.5f, 0, 0}}, *b);
  stepSeconds(0.5);
  EXPECT_EQ(flips, 2);
}

TEST_F(PageCurlTest, AHeldPageFallsBackWhenLetGoByTheGameOrMadeNotInteractable) {
  PageBook* b = book();
  pointer->press({0.8f, 0, 0});
  pointer->move({-1.4f, 0, 0});
  ASSERT_TRUE(b->held());
  b->fallBack();
  EXPECT_FALSE(b->held());
  pointer->release({-1.4f, 0, 0});
  stepSeconds(0.5);
  EXPECT_EQ(flips, 0) << "a turn the game ended raises nothing, even past the flip point";
  pointer->press({0.8f, 0, 0});
  pointer->move({-1.4f, 0, 0});
  b->interactable = false;
  step();
  EXPECT_FALSE(b->held());
  pointer->release({-1.4f, 0, 0});
  stepSeconds(0.5);
  EXPECT_EQ(flips, 0);
  EXPECT_EQ(b->turnedCount(), 0);
}

TEST_F(PageCurlTest, TheFoldIsATriangleListInTheRecordedFrame) {
  PageBook* b = book();
  auto triangles = [&] {
    Canvas canvas(*world);
    canvas.draw();
    int textured = 0, plain = 0, copies = 0;
    for (const DrawCommand& c : RenderSystem::of(*world)->lastCommands()) {
      if (c.source != b) continue;
      if (c.triangles()) {
        EXPECT_EQ(c.vertices.size() % 3, 0u);
      }
      if (!c.triangles())
        ++copies;
      else if (c.texture)
        ++textured;
      else
        ++plain;
    }
    return std::vector<int>{copies, textured, plain};
  };
  EXPECT_EQ(triangles(), (std::vector<int>{1, 0, 0})) << "a flat page is one copy";
  pointer->press({0.8f, 0, 0});
  pointer->move({-0.6f, 0.3f, 0});
  // The flat part and the flap are textured; the flap's shadow and its crease are not.
  EXPECT_EQ(triangles(), (std::vector<int>{0, 2, 2}));
  pointer->release({-0.6f, 0.3f, 0});
  stepSeconds(0.5);
  EXPECT_EQ(triangles(), (std::vector<int>{1, 0, 0})) << "fallen back flat";
  turn({0.8f, 0, 0}, {{-1.5f, 0, 0}}, *b);
  stepSeconds(0.5);
  EXPECT_EQ(triangles(), (std::vector<int>{1, 0, 0})) << "turned: the back lies as one copy";
}

TEST_F(PageCurlTest, AHalfTurnedPageShowsItsFrontItsBackAndWhatLiesUnder) {
  GameObject* under = make("under");
  auto* sr = under->addComponent<SpriteRenderer>();
  sr->setSprite(svgSprite(solidSvg("#00FF00", 200, 300), "under.svg"));
  sr->sortingOrder = -1;
  PageBook* b = book();
  pointer->press({0.95f, 0, 0});
  pointer->move({-1.05f, 0, 0});  // the free edge over the bound edge: the fold at x 0
  ASSERT_NEAR(b->turnedFraction(), 0.5f, 1e-3);
  Frame f(*world);
  ASSERT_TRUE(f.ok());
  EXPECT_TRUE(near(f.at(px(-0.5f, -1)), rgb("#0000FF"), 80)) << "the back lies over the left half";
  EXPECT_TRUE(near(f.at(px(0.5f, 0)), rgb("#00FF00"), 8)) << "peeled off the right half";
  EXPECT_TRUE(near(f.at(px(-1.3f, 0)), rgb("#FFFFFF"), 8)) << "nothing past the bound edge";
  // The crease is shaded: darker near the fold than at the flap's far edge.
  Rgba nearFold = f.at(px(-0.05f, 0)), farEdge = f.at(px(-0.95f, 0));
  EXPECT_LT(nearFold.b, farEdge.b);
  std::string path = shotPath("page-half-turned");
  EXPECT_EQ(IMG_SavePNG(f.surface(), path.c_str()), 0) << path;
  // Turned a little: the front still shows on the left.
  pointer->move({0.6f, 0, 0});
  Frame g(*world);
  EXPECT_TRUE(near(g.at(px(-0.5f, 0)), rgb("#FF0000"), 8));
  EXPECT_TRUE(near(g.at(px(0.95f, 0)), rgb("#00FF00"), 8));
  pointer->release({0.6f, 0, 0});
}

}  // namespace
}  // namespace spruce::test
