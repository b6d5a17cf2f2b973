// Finding asset files by path: the roots in order, and never a file outside them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "support/Harness.h"

using engine::Resources;

namespace {

TEST(Resources, FindsAPathInTheFirstRootThatHasItAndNeverOutsideTheRoots) {
  spruce::test::TempDir top;
  namespace fs = std::filesystem;
  // top/first/ (named with a trailing slash) before top/second; top/secret.json beside them.
  for (const char* dir : {"first/Levels", "second/Levels", "second/a..b"})
    fs::create_directories(top.file(dir));
  for (const char* file : {"first/Levels/L1.json", "second/Levels/L1.json", "second/Levels/L2.json",
                           "second/a..b/c.json", "secret.json"})
    std::ofstream(top.file(file)) << "{}";
  Resources::setRoots({top.file("first/"), top.file("second")});
  struct Case {
    const char* path;
    std::optional<std::string> found;  // relative to `top`
  };
  const std::vector<Case> cases = {
      {"Levels/L1.json", "first/Levels/L1.json"},
      {"Levels/L2.json", "second/Levels/L2.json"},
      {"Levels//L2.json", "second/Levels//L2.json"},
      {"a..b/c.json", "second/a..b/c.json"},
      {"Levels/Nowhere.json", std::nullopt},
      {"Levels", std::nullopt},  // a folder is not an asset
      {"../secret.json", std::nullopt},
      {"Levels/../../secret.json", std::nullopt},
      {"Levels/..", std::nullopt},
      {"..", std::nullopt},
      {"", std::nullopt},
      {"/etc/passwd", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto found = Resources::find(c.path);
    if (c.found)
      EXPECT_EQ(found, top.file(*c.found));
    else
      EXPECT_EQ(found, std::nullopt);
  }
  // Loading refuses such a path before any loader sees it.
  int loads = 0;
  Resources::registerLoader("probe", [&loads](const std::string&, std::string&) {
    ++loads;
    return std::make_shared<engine::Asset>();
  });
  std::string why;
  EXPECT_NE(Resources::load("probe", "Levels/L1.json"), nullptr);
  EXPECT_EQ(Resources::load("probe", "../secret", &why), nullptr);
  EXPECT_EQ(loads, 1);
  EXPECT_NE(why.find("must be relative and stay inside the asset folders"), std::string::npos)
      << why;
  Resources::setRoots({});
}

}  // namespace
