#pragma once
// A launch of the whole game at the splash, headless, with a services script and remote values
// of the test's own in the data folder (they take the place of the shipped keys they name).
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/data/Prefs.h"
#include "game/core/Keys.h"
#include "game/frontend/FrontGame.h"
#include "game/services/sdk/Services.h"

namespace spruce::test {

struct Launch {
  std::string script = "";         // the services script (JSON); empty: every service answers well
  std::string remoteConfig = "";   // the first provider's keys (a JSON object), or empty
  std::string gameAnalytics = "";  // the second provider's keys, or empty
  bool firstLaunch = true;         // the age question was not answered before
  std::string inputFile = "";      // pointer input to play (`--input`)
};

class LaunchGame : public FrontGame {
 protected:
  void launch(const Launch& l) {
    files = std::make_unique<TempDir>();
    AppOptions o;
    o.inputFile = l.inputFile;
    if (!l.script.empty()) {
      o.servicesFile = files->file("services.json");
      std::ofstream(o.servicesFile) << l.script;
    }
    game = std::make_unique<Game>(o);
    const std::string remote = game->dataDir() + "/remote";
    std::filesystem::create_directories(remote);
    if (!l.remoteConfig.empty()) std::ofstream(remote + "/remote-config.json") << l.remoteConfig;
    if (!l.gameAnalytics.empty()) std::ofstream(remote + "/game-analytics.json") << l.gameAnalytics;
    ASSERT_TRUE(game->boot()) << game->bootError();
    if (!l.firstLaunch) engine::Prefs::setInt(keys::isAgeConsentGiven, 1);
  }
  const sdk::ServiceStandIns& standIns() { return sdk::Services::standIns(); }
  std::unique_ptr<TempDir> files;
};

}  // namespace spruce::test
