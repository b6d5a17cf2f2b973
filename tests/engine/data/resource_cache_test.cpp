// The asset cache: what nothing else holds is let go, what is still held stays the same object,
// and an asset let go is loaded again when it is needed again.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/data/Resources.h"

using namespace engine;

namespace {

// A stand-in asset that may hold another (as a picture's part holds its picture).
struct Note : Asset {
  static constexpr const char* kAssetKind = "note";
  std::shared_ptr<Note> inner;
};

std::map<std::string, int> loads;  // loader calls per path

class ResourceCache : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::setRoots({});
    loads.clear();
    Resources::registerLoader(Note::kAssetKind,
                              [](const std::string& path, std::string&) -> std::shared_ptr<Asset> {
                                ++loads[path];
                                auto n = std::make_shared<Note>();
                                // "a/b" holds "b", as loaded through the cache.
                                if (auto slash = path.find('/'); slash != std::string::npos)
                                  n->inner = Resources::load<Note>(path.substr(slash + 1));
                                return n;
                              });
  }
  void TearDown() override { Resources::clearCache(); }
};

TEST_F(ResourceCache, LetsGoOnlyOfWhatNothingElseHolds) {
  auto kept = Resources::load<Note>("kept");
  std::weak_ptr<Note> gone = Resources::load<Note>("gone");
  std::weak_ptr<Note> outer = Resources::load<Note>("outer/inner");
  std::weak_ptr<Note> inner = Resources::load<Note>("inner");
  auto shared = Resources::load<Note>("holder/shared");
  ASSERT_TRUE(kept && !gone.expired() && !outer.expired() && !inner.expired());
  ASSERT_EQ(Resources::cachedCount(), 6u);

  // "gone", "outer/inner" and then "inner", which only "outer/inner" held.
  EXPECT_EQ(Resources::dropUnused(), 3u);
  EXPECT_TRUE(gone.expired());
  EXPECT_TRUE(outer.expired());
  EXPECT_TRUE(inner.expired());
  // Held by the test, or by an asset the test holds: the same objects as before.
  EXPECT_EQ(Resources::cachedCount(), 3u);
  EXPECT_EQ(Resources::load<Note>("kept"), kept);
  EXPECT_EQ(Resources::load<Note>("shared"), shared->inner);
  EXPECT_EQ(Resources::dropUnused(), 0u);

  // Needed again: loaded again, once.
  auto again = Resources::load<Note>("gone");
  ASSERT_TRUE(again);
  EXPECT_EQ(loads["gone"], 2);
  EXPECT_EQ(Resources::load<Note>("gone"), again);
  EXPECT_EQ(loads["gone"], 2);
  EXPECT_EQ(loads["kept"], 1);
  EXPECT_EQ(loads["shared"], 1);

  kept.reset();
  shared.reset();
  again.reset();
  EXPECT_EQ(Resources::dropUnused(), 4u);
  EXPECT_EQ(Resources::cachedCount(), 0u);
}

}  // namespace
