// The validator refuses level templates that would leave a level unable to finish: each case
// takes a shipped level template, damages one thing, and expects the problem named.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "support/Harness.h"

using namespace engine;

namespace {

using Json = nlohmann::json;

// The object with this id anywhere in a template.
Json* objectById(Json& node, const std::string& id) {
  // Searches depth first and returns the first match, following only "objects" and "children", so
  // an id used inside a component is not found. The pointer leads into the caller's tree: edits
  // through it change the template, and it stays good only while the arrays holding the object
  // keep their elements.
  if (node.is_object()) {
    if (node.value("id", "") == id) return &node;
    for (const char* key : {"objects", "children"})
      if (node.contains(key))
        for (auto& child : node[key])
          if (Json* found = objectById(child, id)) return found;
  } else if (node.is_array()) {
    // Lets a caller pass a bare list of objects as well as a whole template.
    for (auto& child : node)
      if (Json* found = objectById(child, id)) return found;
  }
  return nullptr;
}

// Returns the object's first component of that type as a reference into the template, so assigning
// to one of its fields is the damage itself. A missing object or component throws, which fails the
// test; otherwise a renamed id in a shipped level would leave the damage undone and the failure
// hard to explain.
Json& component(Json& templ, const std::string& id, const std::string& type) {
  Json* o = objectById(templ, id);
  if (!o) throw std::runtime_error("no object " + id);
  for (auto& c : (*o)["components"])
    if (c["type"] == type) return c;
  throw std::runtime_error("no " + type + " on " + id);
}

// One row of the damage table. The level is both the file to load and the name given to the
// parser, apply edits a fresh copy in place, and the name labels a failure.
struct Damage {
  const char* name;
  const char* level;  // "Level10"
  std::function<void(Json&)> apply;
  const char* problem;  // a fragment of the expected problem
};

class LevelTemplateChecks : public spruce::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Resources::setRoots({spruce::test::gameAssets()});
  }
  static Json shipped(const std::string& level) {
    // A file that cannot be read gives a null Json, which callers have to rule out before they
    // trust the result.
    auto text = Files::read(spruce::test::gameAssets() + "/Levels/" + level + ".json");
    return text ? Json::parse(*text) : Json();
  }
  static std::vector<std::string> problemsOf(const Json& j, const std::string& name) {
    std::string why;
    // Goes back through text, so a damaged template is parsed the way a file's contents would be.
    // A parse failure becomes the only entry in the list, and a case that breaks the syntax then
    // shows its reason in the failure message.
    auto t = Template::parse(j.dump(), name, &why);
    if (!t) return {"does not parse: " + why};
    return Templates::validate(*t);
  }
};

TEST_F(LevelTemplateChecks, ShippedLevelsPassAndEachDamageIsNamed) {
  // The explicit Json& return type matters: with a deduced type the lambda would return a copy,
  // and the damage would never reach the template under test.
  auto level10 = [](Json& j) -> Json& { return component(j, "level", "Level10"); };
  auto level1 = [](Json& j) -> Json& { return component(j, "level", "Level1"); };
  // The counts in the expected texts follow from the shipped contents: taking one of seven resting
  // points gives "has 6 entries, not 7". Changing a shipped level's numbers therefore means
  // changing its rows here too.
  std::vector<Damage> cases = {
      {"a jar with six resting points", "Level10",
       [&](Json& j) { level10(j)["CookieBox2Targets"].erase(3); },
       "CookieBox2Targets has 6 entries, not 7"},
      {"a jar with an eighth cookie", "Level10",
       [&](Json& j) { level10(j)["Bottle1Cookies"].push_back("cookie2_1"); },
       "Bottle1Cookies has 8 entries, not 7"},
      {"a cookie counted for another jar", "Level10",
       [](Json& j) { component(j, "cookie3_4", "Lvl10ItemPlace")["jarIndex"] = 1; },
       "has jarIndex 1"},
      {"a cookie aimed at another jar", "Level10",
       [](Json& j) { component(j, "cookie1_2", "Lvl10ItemPlace")["targetBox"] = "jar2"; },
       "is aimed at 'jar2', not its jar"},
      {"a jar index out of range", "Level10",
       [](Json& j) { component(j, "cookie2_5", "Lvl10ItemPlace")["jarIndex"] = 3; },
       "jarIndex 3 names no jar"},
      {"a total that is never reached", "Level10", [&](Json& j) { level10(j)["itemsTotal"] = 22; },
       "itemsTotal is 22 but there are 21 cookies"},
      {"a lid missing", "Level10", [&](Json& j) { level10(j)["Cap"].erase(2); },
       "Cap has 2 entries, not 3"},
      {"a cookie the pop-ups cannot see", "Level10",
       [&](Json& j) { level10(j)["AllDrags"].erase(0); }, "is missing from AllDrags"},
      {"a make-up item the game cannot let go of", "Level6",
       [](Json& j) { component(j, "level", "Level6")["AllDrags"].erase(5); },
       "is missing from AllDrags"},
      {"a rub tool the game cannot let go of", "Level1",
       [&](Json& j) { level1(j)["AllDrags2"] = Json::array(); },
       "rub tool 'brush' is missing from AllDrags2"},
      {"a looping sound the time-out cannot silence", "Level1",
       [&](Json& j) { level1(j)["DisableSfxOnCompleteFail"] = Json::array(); },
       "looping sound 'brush' is missing from DisableSfxOnCompleteFail"},
      {"the item lists of different lengths", "Level1",
       [&](Json& j) { level1(j)["AllItems"].erase(24); },
       "AllItems, AllItemDrags and AllItemDetectors have 24, 25 and 25 entries"},
      {"the item lists out of order", "Level1",
       [&](Json& j) {
         auto& d = level1(j)["AllItemDetectors"];
         // Swapping neighbours keeps all three lists at the same length, so only the pairing check
         // can object, and index 3 is the first place where the pairs disagree.
         std::swap(d[3], d[4]);
       },
       "AllItemDetectors[3] drives another drag than AllItemDrags[3]"},
      {"a collider of another item", "Level1",
       [&](Json& j) {
         auto& c = level1(j)["AllItems"];
         // Here the colliders move while drags and detectors stay matched, so the mismatch shows
         // at index 0.
         std::swap(c[0], c[1]);
       },
       "AllItems[0] is not a collider of AllItemDrags[0]"},
      {"a kind total that is never reached", "Level1",
       [&](Json& j) { level1(j)["papersTotal"] = 8; },
       "papersTotal is 8 but 7 items are of kind Paper"},
      {"an item of no kind", "Level1",
       [](Json& j) { component(j, "item05", "Lvl1DetectBin")["itemType"] = 3; },
       "itemType 3 is no kind"},
      {"a mouth of the wrong kind", "Level1",
       [&](Json& j) { level1(j)["DustbinPaperHead"] = "dustbinFruitMouth"; },
       "DustbinPaperHead is not a bin mouth of kind Paper"},
      {"the brush not bound to the level", "Level1",
       [](Json& j) { component(j, "brush", "PaintDragNew")["OnScratchComplete"] = Json::array(); },
       "OnScratchComplete is not bound to this level's BrushComplete"},
      {"the brush usable from the start", "Level1",
       [](Json& j) { component(j, "brush", "PaintDragNew")["cannotBrush"] = false; },
       "must start with cannotBrush set"},
      {"a dustbin spot's drag without its detector", "Level1",
       [&](Json& j) { level1(j)["DustbinBottleDrag"] = "dustbinFruit"; },
       "the Bottle dustbin has no Lvl1DetectDustbinTarget of its kind"},
      {"the carpet's dirty water spreading the bucket's clean water", "Level17",
       [](Json& j) {
         // The value has the form object id, '#', component type. It still names a sprite
         // renderer, only on another object, so a check for a set field would not be enough.
         component(j, "waterSensor", "Lvl17BackWater")["BackWater"] = "waterClean#SpriteRenderer";
       },
       "BackWaterScript.BackWater is not BackWaterDirty"},
      {"the carpet's rinse pipe not telling the level", "Level17",
       [](Json& j) { component(j, "pipe2", "PaintDragNew")["OnScratchComplete"] = Json::array(); },
       "WaterPipeStep5's OnScratchComplete is not bound to Step4Done"},
      {"the carpet's crossed tools uncrossed", "Level17",
       [](Json& j) {
         auto& l = component(j, "level", "Level17");
         // Both fields stay set after the swap, so the validator has to follow each tool to the
         // surface it measures.
         std::swap(l["WaterPipeStep5"], l["ToolStep4"]);
       },
       "WaterPipeStep5 measures another surface than PaintManagerStep4_A"},
      {"the carpet's track layer painted by the scrubber", "Level17",
       [](Json& j) { component(j, "rinseTracks", "Rubsheet")["ToolTip"] = "scrubberTip"; },
       "PaintManagerStep4_B is not painted at a tip of WaterPipeStep5"},
      {"a row count short of its row", "Level4",
       [](Json& j) { component(j, "level", "Level4")["row2ItemsPlaced"] = 6; },
       "row2ItemsPlaced is 6 but row 2 has 7 items"},
      {"a box total it never holds", "Level4",
       [](Json& j) { component(j, "level", "Level4")["glassesTotal"] = 4; },
       "glassesTotal is 4 but 3 items go into the glasses box"},
      {"the basket leaving a throw early", "Level4",
       [](Json& j) {
         // One below the expected 15, so the check has to be for the exact number.
         component(j, "basket", "Lvl4BasketTap")["itemsNumberToMoveBasketOut"][1] = 14;
       },
       "itemsNumberToMoveBasketOut[1] is 14, not 15"},
      {"the rows out of throwing order", "Level4",
       [](Json& j) {
         auto& row = component(j, "basket", "Lvl4BasketTap")["Row1Items"];
         // The row keeps its items and its count; only the order differs, which the count checks
         // cannot notice.
         std::swap(row[0], row[1]);
       },
       "is not item 0 of the rows in order"},
      {"a box item aimed at another box", "Level4",
       [](Json& j) { component(j, "gloves1", "Lvl4PlaceBoxItem")["targetBox"] = "box1"; },
       "is aimed at another box than gloves"},
      {"an item counted for another row", "Level4",
       [](Json& j) { component(j, "cap_1_1", "Lvl4ItemPlace")["rowNo"] = 2; }, "has rowNo 2"},
      {"a wardrobe total that is never reached", "Level4",
       [](Json& j) { component(j, "level", "Level4")["itemsTotal"] = 36; },
       "itemsTotal is 36 but there are 35 items"},
      {"a fruit row count short of its row", "Level8",
       [](Json& j) { component(j, "level", "Level8")["row5ItemsPlaced"] = 7; },
       "row5ItemsPlaced is 7 but row 5 has 8 items"},
      {"a crate with fewer resting points than fruits", "Level8",
       [](Json& j) {
         auto& points = component(j, "level", "Level8")["FruitBox1Targets"];
         // The higher index goes first because erasing shifts what follows: with three points,
         // erasing 1 first would leave two, and erase(2) would then be out of range. One point
         // remains for the two fruits.
         points.erase(2);
         points.erase(1);
       },
       "FruitBox1Targets has 1 resting points for 2 fruits"},
      {"a fruit for a fifth crate", "Level8",
       [](Json& j) { component(j, "pear2", "Lvl8PlaceBoxFruit")["boxIndex"] = 4; },
       "has boxIndex 4, which names no crate"},
      {"a shop total that is never reached", "Level8",
       [](Json& j) { component(j, "level", "Level8")["itemsTotal"] = 21; },
       "itemsTotal is 21 but there are 20 items"},
      {"thrown goods with nowhere to land", "Level8",
       [](Json& j) { component(j, "basket", "Lvl8TapBasket").erase("ItemParent"); },
       "ItemParent (where thrown items land) is not set"},
      {"a washing line short of its event", "Level5",
       [](Json& j) {
         for (const char* id :
              {"shorts4_1", "hanky4_2", "dress4_3", "sock4_4", "shirt4_5", "skirt4_6"})
           component(j, id, "Lvl5DetectItem")["ropeIndex"] = 0;
       },
       "line 4 has 3 items, fewer than the 4 its event needs"},
      {"a garment for a fifth line", "Level5",
       [](Json& j) { component(j, "towel2_5", "Lvl5DetectItem")["ropeIndex"] = 4; },
       "has ropeIndex 4, which names no line"},
      {"two garments on one peg point", "Level5",
       [](Json& j) { component(j, "sock1_2", "Lvl5DetectItem")["TargetObj"] = "tshirt1_1Peg"; },
       "shares its peg point 'tshirt1_1Peg'"},
      {"a garment total that is never reached", "Level5",
       [](Json& j) { component(j, "level", "Level5")["itemsTotal"] = 39; },
       "itemsTotal is 39 but AllItems has 38 items"},
      {"a washing line missing", "Level5",
       [](Json& j) { component(j, "level", "Level5")["Ropes"].erase(3); },
       "Ropes has 3 lines, not 4"},
      {"a shirt scanner with no haptics", "Level18",
       [](Json& j) {
         auto& cs = (*objectById(j, "tool"))["components"];
         // The size is read again on each pass, so the index stays within the list after an erase
         // shortens it.
         for (size_t i = 0; i < cs.size(); ++i)
           if (cs[i]["type"] == "VibrationOfScanner") cs.erase(i);
       },
       "no VibrationOfScanner has the Scanner"},
      {"a blackboard sponge that pulses", "Level21",
       [](Json& j) {
         (*objectById(j, "tool"))["components"].push_back(
             {{"type", "VibrationOfScanner"}, {"ParentTool", "tool#PaintDragNew"}});
       },
       "the sponge must not carry a VibrationOfScanner"},
      {"a scanner that never tells the level", "Level18",
       [](Json& j) { component(j, "tool", "PaintDragNew")["OnScratchComplete"] = Json::array(); },
       "OnScratchComplete is not bound to Step1Done"},
      {"a hum that plays once", "Level21",
       [](Json& j) { component(j, "toolHum", "AudioSource")["loop"] = false; },
       "ScannerSource must loop"},
      {"a hum the game cannot silence", "Level18",
       [](Json& j) {
         // The hum itself still loops; only the list that lets the game silence it is emptied.
         component(j, "level", "Level18")["DisableSfxOnCompleteFail"] = Json::array();
       },
       "'toolHum' is missing from DisableSfxOnCompleteFail"},
  };
  // Undamaged levels go first: a problem reported here means the validator or the shipped file has
  // changed, and the damage cases for that level should be read in that light.
  for (const char* level :
       {"Level1", "Level4", "Level5", "Level8", "Level10", "Level18", "Level21"}) {
    Json j = shipped(level);
    // Stops the test at once, since an unread file would otherwise show up as a puzzling parse
    // problem.
    ASSERT_FALSE(j.is_null()) << level;
    auto problems = problemsOf(j, level);
    EXPECT_TRUE(problems.empty()) << level << ": " << (problems.empty() ? "" : problems[0]);
  }
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Loaded anew for each case, so one case's damage never carries over into the next.
    Json j = shipped(c.level);
    c.apply(j);
    auto problems = problemsOf(j, c.level);
    bool named = false;
    // One damage may upset several checks, so it is enough that some problem contains the
    // fragment; other problems beside it do not fail the case.
    for (auto& p : problems) named = named || p.find(c.problem) != std::string::npos;
    // Gathers the full list for the failure message, which shows whether the validator said
    // nothing or worded the problem differently.
    std::string all;
    for (auto& p : problems) all += "\n  " + p;
    EXPECT_TRUE(named) << "expected \"" << c.problem << "\" among:" << all;
  }
}

TEST_F(LevelTemplateChecks, ADamagedLevelIsRefusedAtLoadWithItsProblemLogged) {
  Json j = shipped("Level10");
  // Leaves six of the seven resting points. The JSON stays well formed, so the refusal has to come
  // from validation and not from the parser.
  component(j, "level", "Level10")["CookieBox1Targets"].erase(0);
  std::string why;
  auto t = Template::parse(j.dump(), "Levels/Level10.json", &why);
  // An assertion and not an expectation, because the next line dereferences the template.
  ASSERT_TRUE(t) << why;
  // Parsing accepts the damaged level; it is instantiating it that gives null, with the reason
  // left in the log.
  EXPECT_EQ(Templates::instantiateOne(*world, *t), nullptr);
  EXPECT_TRUE(Log::contains("CookieBox1Targets has 6 entries, not 7"));
}

}  // namespace
