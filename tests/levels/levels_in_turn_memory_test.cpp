// Levels played one after another in one run: a level's pictures and their textures are let go
// when the next level loads, while what the next level and the objects that live for the whole
// run draw stays; the first level then loads and draws again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/platform/Modules.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Ui.h"
#include "game/core/SaveSystem.h"
#include "levels/LevelPlay.h"

namespace spruce {
namespace {

using engine::Sprite;

// Every picture a live object draws, by the object's kind (persistent or of the scene).
struct Drawn {
  std::map<const Sprite*, std::weak_ptr<Sprite>> scene, persistent;
  bool has(const Sprite* s) const { return scene.count(s) || persistent.count(s); }
};

Drawn drawnNow(engine::World& w) {
  Drawn d;
  for (engine::Component* c : w.allComponents()) {
    if (!c) continue;
    std::shared_ptr<Sprite> s;
    if (auto* sr = dynamic_cast<engine::SpriteRenderer*>(c)) s = sr->sprite();
    if (auto* img = dynamic_cast<engine::Image*>(c)) s = img->sprite;
    if (!s) continue;
    (c->gameObject().persistent() ? d.persistent : d.scene)[s.get()] = s;
  }
  return d;
}

// How many pictures of the level's own art folder the objects hold, and how many of those
// were drawn.
struct OwnArt {
  size_t held = 0, drawn = 0;
};
OwnArt ownArt(const Drawn& d, const std::string& folder) {
  OwnArt a;
  for (auto& [s, w] : d.scene) {
    auto p = w.lock();
    if (!p || !p->path.starts_with(folder)) continue;
    ++a.held;
    a.drawn += p->rasterCount() > 0;
  }
  return a;
}

class LevelsInTurn : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface_);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_);
  }
  void TearDown() override {
    if (renderer_) {
      engine::Modules::releaseRenderer(renderer_);
      SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
  }

  // Waits for the level of `slot` behind its loading screen, then draws a frame on a renderer
  // kept from level to level, as a window's is.
  void settleAndDraw(test::LevelPlay& play, int slot) {
    ASSERT_TRUE(play.stepUntil(
        [&] {
          GameManager* gm = play.gm();
          return gm && gm->currentLevel && gm->currentLevelNo == slot + 1 &&
                 !play.find("loadingCanvas") && !play.find("wipeCanvas");
        },
        10))
        << "level " << slot + 1 << " did not come into view";
    play.game->stepSeconds(0.5);
    engine::Modules::renderer()(play.game->world(), renderer_, 540, 960);
  }

  void enter(test::LevelPlay& play, int slot) {
    SaveSystem::Instance->DataFields.levelToPlay = slot;
    play.game->world().loadScene(2);
    play.game->step();
    settleAndDraw(play, slot);
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(LevelsInTurn, ALevelsPicturesAndTexturesGoWithItAndComeBackWithIt) {
  test::LevelPlay play(0);
  ASSERT_TRUE(play.booted);
  settleAndDraw(play, 0);
  if (HasFatalFailure()) return;
  auto& textures = engine::TextureStore::get();
  const size_t firstLevelTextures = textures.size();
  Drawn first = drawnNow(play.game->world());
  const OwnArt levelOne = ownArt(first, "art/level01/");
  ASSERT_GT(levelOne.drawn, 3u) << "level 1 draws its own pictures";
  ASSERT_FALSE(first.persistent.empty()) << "the objects that live for the run draw pictures";

  enter(play, 1);
  if (HasFatalFailure()) return;
  Drawn second = drawnNow(play.game->world());
  for (auto& [s, w] : first.scene)
    EXPECT_TRUE(w.expired() || second.has(s))
        << "a picture of level 1 that nothing draws is still held: " << w.lock()->path;
  for (auto& [s, w] : first.persistent) {
    auto held = w.lock();
    ASSERT_TRUE(held) << "a picture of an object that lives for the run was let go";
    EXPECT_EQ(engine::Resources::load<Sprite>(held->path), held) << held->path;
  }
  EXPECT_GT(ownArt(second, "art/level02/").drawn, 3u) << "level 2 draws its own pictures";
  const size_t secondLevelTextures = textures.size();

  // Level 1 again: its pictures load and draw again, and what is held is what it held the
  // first time, not both levels' worth.
  enter(play, 0);
  if (HasFatalFailure()) return;
  Drawn again = drawnNow(play.game->world());
  const OwnArt levelOneAgain = ownArt(again, "art/level01/");
  EXPECT_EQ(levelOneAgain.held, levelOne.held);
  EXPECT_EQ(levelOneAgain.drawn, levelOne.drawn);
  for (auto& [s, w] : second.scene)
    EXPECT_TRUE(w.expired() || again.has(s))
        << "a picture of level 2 that nothing draws is still held: " << w.lock()->path;
  EXPECT_LE(textures.size(), firstLevelTextures)
      << "first time " << firstLevelTextures << ", with level 2 " << secondLevelTextures;
}

}  // namespace
}  // namespace spruce
