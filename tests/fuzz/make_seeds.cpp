// Writes the fuzz targets' seed corpora: the shipped files and the tests' fixtures, and from
// each of them copies with one field at a time replaced by every kind of JSON value.
//   make_seeds OUT ASSETS TEST_ASSETS
// makes OUT/template, OUT/save, OUT/prefs, OUT/input_script, OUT/options, OUT/music_score.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// One value of every JSON kind, with the edges of the number ranges the readers hold to.
std::vector<Json> everyKind() {
  return {Json(nullptr),
          Json(true),
          Json(0),
          Json(-1),
          Json(2147483648LL),
          Json(18446744073709551615ULL),
          Json(2.5),
          Json(1e39),
          Json(-1e300),
          Json(""),
          Json("#GG0011"),
          Json::array(),
          Json::array({1, 2}),
          Json::object()};
}

// The JSON pointers of every value in `j`; of a list, only its first two entries.
void paths(const Json& j, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
  if (j.is_object()) {
    for (auto& [k, v] : j.items()) {
      out.push_back(at / k);
      paths(v, at / k, out);
    }
  } else if (j.is_array()) {
    for (size_t i = 0; i < std::min<size_t>(j.size(), 2); ++i) {
      out.push_back(at / i);
      paths(j[i], at / i, out);
    }
  }
}

class Corpus {
 public:
  explicit Corpus(fs::path dir) : dir_(std::move(dir)) { fs::create_directories(dir_); }
  void add(const std::string& content) {
    std::ofstream(dir_ / ("seed-" + std::to_string(count_++)), std::ios::binary) << content;
  }
  // The document itself, then copies with up to `maxPaths` of its fields (evenly spread) each
  // replaced by every kind of value; `write` turns a document into the file's text.
  void addWithKinds(const Json& doc, size_t maxPaths,
                    const std::function<std::string(const Json&)>& write) {
    add(write(doc));
    std::vector<Json::json_pointer> all;
    paths(doc, Json::json_pointer(), all);
    size_t stride =
        std::max<size_t>(1, (all.size() + maxPaths - 1) / std::max<size_t>(maxPaths, 1));
    for (size_t i = 0; i < all.size(); i += stride)
      for (const Json& kind : everyKind()) {
        Json copy = doc;
        copy[all[i]] = kind;
        add(write(copy));
      }
  }
  size_t count() const { return count_; }

 private:
  fs::path dir_;
  size_t count_ = 0;
};

std::string dump(const Json& j) {
  return j.dump(2);
}

std::vector<fs::path> jsonFiles(const fs::path& root) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (auto& e : fs::recursive_directory_iterator(root, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

bool readJson(const fs::path& file, Json& out) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  out = Json::parse(ss.str(), nullptr, false);
  return !out.is_discarded();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_seeds OUT ASSETS TEST_ASSETS\n");
    return 2;
  }
  fs::path out = argv[1], assets = argv[2], testAssets = argv[3];

  // Templates: every template shipped or used by the tests; the small ones field by field.
  Corpus templates(out / "template");
  Corpus scores(out / "music_score");
  for (const fs::path& root : {assets, testAssets})
    for (const fs::path& file : jsonFiles(root)) {
      Json j;
      if (!readJson(file, j)) continue;
      if (j.is_object() && j.contains("objects"))
        templates.addWithKinds(j, fs::file_size(file) < 8192 ? 200 : 6, dump);
      else if (file.parent_path().filename() == "music")
        scores.addWithKinds(j, 60, dump);
    }

  // Saves: the game's record after a few wins, field by field.
  Json save;
  save["RewardedStars"] = 2;
  save["levelToPlay"] = 3;
  save["totalLevels"] = Json::array();
  for (int i = 0; i < 34; ++i)
    save["totalLevels"].push_back({{"starsAchieved", i < 3 ? 3 - i : 0},
                                   {"isVIP", i % 8 == 7},
                                   {"hintGiven", i == 1},
                                   {"unlockedDirectly", false},
                                   {"levelStatus", i < 3    ? 2
                                                   : i == 3 ? 1
                                                            : 0}});
  save["isInGameplay"] = true;
  save["isOldUser"] = false;
  save["AllTags"] = std::vector<bool>(34, false);
  Corpus saves(out / "save");
  saves.addWithKinds(save, 200, dump);
  saves.add(R"({"totalLevels": [{"starsAchieved": 3, "levelStat)");

  // Preferences: the keys the game keeps, field by field.
  Json prefs = Json::parse(R"({"ints": {"OneTimeCheck": 1, "Vibration": 0, "Music": 1},
      "floats": {"MusicVolume": -6.5, "SfxVolume": 0},
      "strings": {"DailyCheckKey": "12/29/2026 10:00:00"}})");
  Corpus prefsCorpus(out / "prefs");
  prefsCorpus.addWithKinds(prefs, 200, dump);

  // Input scripts: a tap, a drag and the app events, one line at a time field by field.
  const std::vector<Json> events = {
      Json::parse(R"({"t": 0.5, "type": "down", "x": 540, "y": 1200})"),
      Json::parse(R"({"t": 0.75, "type": "move", "x": 600, "y": 1100, "id": 1})"),
      Json::parse(R"({"t": 1.25, "type": "up", "x": 640, "y": 1000})"),
      Json::parse(R"({"t": 2, "type": "pause"})"),
      Json::parse(R"({"t": 3, "type": "resume"})"),
      Json::parse(R"({"t": 4, "type": "quit"})")};
  auto lines = [&](const Json& list) {
    std::string text;
    for (auto& e : list) text += e.dump() + "\n";
    return text;
  };
  Corpus input(out / "input_script");
  input.addWithKinds(Json(events), 200, lines);

  // Command lines, one argument a line, each value swapped for odd ones in turn.
  const std::vector<std::vector<std::string>> commands = {
      {"--headless", "--seconds", "2.5", "--scene", "2", "--seed", "7"},
      {"--window", "720x1280", "--data-dir", "/tmp/x", "--assets", "assets"},
      {"--headless", "--input", "in.jsonl", "--screenshot", "shot.png", "--screenshot-size",
       "540x960"},
      {"--services", "s.json", "--help"}};
  const std::vector<std::string> odd = {
      "", "-1", "0", "1e999", "nan", "inf", "2abc", "99999999999999999999", "0x0", "9x99999", "x"};
  Corpus options(out / "options");
  auto joined = [](const std::vector<std::string>& args) {
    std::string text;
    for (auto& a : args) text += a + "\n";
    return text;
  };
  for (auto& c : commands) {
    options.add(joined(c));
    for (size_t i = 0; i < c.size(); ++i)
      for (auto& v : odd) {
        auto copy = c;
        copy[i] = v;
        options.add(joined(copy));
      }
  }

  std::printf(
      "seeds: %zu template, %zu save, %zu prefs, %zu input_script, %zu options, %zu "
      "music_score\n",
      templates.count(), saves.count(), prefsCorpus.count(), input.count(), options.count(),
      scores.count());
  return 0;
}
