// The hint pop-up's picture is checked against the level's hint pictures: a hint without one
// leaves the pop-up without a picture (not an earlier one), and the rest of the grant happens.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManager.h"
#include "game/core/LevelData.h"
#include "game/frontend/FrontGame.h"

using namespace engine;
using namespace spruce;

namespace {

class HintPictureTest : public test::FrontGame {
 protected:
  void SetUp() override {
    boot(2);  // level 1
    game->stepSeconds(0.9);
    gm = GameManager::instance.get();
    ASSERT_TRUE(gm && gm->currentLevel);
    picture = gm->HintPlaceholder.get();
    ASSERT_TRUE(picture);
    hints = gm->currentLevel->HintSprites.size();
    ASSERT_GE(hints, 2u);
  }
  GameManager* gm = nullptr;
  Image* picture = nullptr;
  size_t hints = 0;
};

TEST_F(HintPictureTest, AGrantForAHintWithoutAPictureShowsNoneAndStillGrants) {
  gm->HintNumber = 0;
  gm->HintReward1SecDelay();  // the grant of a first hint bought: its picture
  EXPECT_EQ(picture->sprite, gm->currentLevel->HintSprites[0]);
  game->stepSeconds(0.7);
  gm->HintRewardState(false);
  game->stepSeconds(0.6);

  struct Case {
    const char* name;
    int hint;
  } cases[] = {{"past the last picture", int(hints)}, {"negative", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::clear();
    picture->sprite = gm->currentLevel->HintSprites[1];  // what an earlier hint left there
    picture->setEnabled(true);
    save().totalLevels[0].hintGiven = false;
    gm->HintBtnAd->setActive(true);
    gm->HintNumber = c.hint;
    gm->HintReward1SecDelay();
    EXPECT_EQ(picture->sprite, nullptr) << "not an earlier hint's picture";
    EXPECT_FALSE(picture->enabled()) << "no blank card either";
    EXPECT_TRUE(Log::contains("has no picture in level 1", LogLevel::Error));
    EXPECT_TRUE(save().totalLevels[0].hintGiven);
    EXPECT_FALSE(gm->HintBtnAd->activeSelf()) << "the ad marker is off";
    game->stepSeconds(0.7);
    EXPECT_TRUE(shown("hintRewardPanel")) << "the pop-up opens all the same";
    gm->HintRewardState(false);
    game->stepSeconds(0.6);
  }
  // The hint button, the hint bought: a good index shows its picture again.
  gm->HintNumber = 1;
  gm->OpenHint();
  EXPECT_EQ(picture->sprite, gm->currentLevel->HintSprites[1]);
  EXPECT_TRUE(picture->enabled());
}

}  // namespace
