// Every pop-up and result panel of the game and menu scenes, as a player with ads sees it: the
// body clear of the medium rectangle shown at the top centre and of the banner at the bottom,
// and every button on it large enough for a finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManager.h"
#include "game/frontend/FrontGame.h"
#include "game/services/AdsManager.h"

using namespace engine;
using namespace spruce;

namespace {

class PopUpLayoutTest : public test::FrontGame {
 protected:
  void bootWithAds(int scene) {
    boot(scene);
    Prefs::setInt("isAgeConsentGiven", 1);
    AdsManager::instance->LoadAds();
    game->stepSeconds(1.0);
    AdsManager::instance->ShowMRECBanner();
    game->stepSeconds(0.2);
  }
  Rect bounds(const std::string& name) {
    GameObject* g = find(name);
    if (!g) {
      ADD_FAILURE() << name << " is not on the screen";
      return {};
    }
    return g->getComponent<RectTransform>()->canvasBounds();
  }
  // A child of an object on the screen, shown or not.
  static GameObject* childOf(GameObject* parent, const std::string& name) {
    for (GameObject* c : parent ? parent->children() : std::vector<GameObject*>{})
      if (c->name == name) return c;
    return nullptr;
  }
  // Opens each panel in turn (its body grown to full size), checks it and takes its picture.
  void checkEach(const std::string& canvas,
                 const std::vector<std::pair<std::string, std::string>>& panels) {
    Rect mrec = bounds("MediationMRecBox"), banner = bounds("MediationBannerBox");
    ASSERT_GT(mrec.h, 0) << "the medium rectangle shows";
    for (const auto& [panel, body] : panels) {
      SCOPED_TRACE(panel);
      GameObject* p = childOf(find(canvas), panel);
      ASSERT_TRUE(p);
      p->setActive(true);
      game->stepSeconds(0.1);
      Rect b = bounds(body);
      EXPECT_LE(b.y + b.h, mrec.y) << "the top under the medium rectangle";
      EXPECT_GE(b.y, banner.y + banner.h) << "the bottom above the banner";
      for (Button* button : p->getComponentsInChildren<Button>()) {
        Rect r = button->getComponent<RectTransform>()->canvasBounds();
        EXPECT_GE(std::min(r.w, r.h), 120.0f) << button->gameObject().name << " is too small";
        EXPECT_LE(r.y + r.h, mrec.y + 1) << button->gameObject().name << " under the rectangle";
      }
      EXPECT_TRUE(game->screenshot(test::shotPath(panel)));
      p->setActive(false);
    }
  }
};

TEST_F(PopUpLayoutTest, TheGameScenesPopUpsAndPanels) {
  bootWithAds(2);
  checkEach("popups", {{"skipPanel", "skipPopUp"},
                       {"pausePanel", "pausePopUp"},
                       {"timerPanel", "timerPopUp"},
                       {"hintPanel", "hintPopUp"},
                       {"hintRewardPanel", "hintRewardPopUp"},
                       {"revivePanel", "revivePopUp"}});
  checkEach("results", {{"completePanel", "completeBody"}, {"failPanel", "failBody"}});
}

TEST_F(PopUpLayoutTest, TheMenusPopUps) {
  bootWithAds(1);
  checkEach("menuPopups", {{"settingsPanel", "settingsPopUp"},
                           {"moreCoinsPanel", "moreCoinsPopUp"},
                           {"vipPanel", "vipPopUp"},
                           {"unlockPanel", "unlockPopUp"}});
}

}  // namespace
