#include "engine/data/Prefs.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/data/Files.h"

namespace engine {
namespace {
struct PrefsState {
  std::string path;
  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
  std::map<std::string, std::string> strings;
};
PrefsState& st() {
  static PrefsState s;
  return s;
}
void eraseEverywhere(const std::string& key) {
  st().ints.erase(key);
  st().floats.erase(key);
  st().strings.erase(key);
}
}  // namespace

void Prefs::reset() {
  st() = PrefsState{};
}

namespace {

// How a damaged value reads in a log line: the value itself when it is short, else its kind.
std::string describe(const nlohmann::json& v) {
  if (v.is_array()) return "a list";
  if (v.is_object()) return "an object";
  std::string text = v.dump();
  return text.size() <= 40 ? text : text.substr(0, 37) + "...";
}

// Reads one section ("ints", "floats" or "strings") key by key. A value that does not fit the
// section is left out, with a line in `problems`; the other keys are kept.
template <class T>
void readSection(const nlohmann::json& j, const char* section, std::map<std::string, T>& out,
                 std::vector<std::string>& problems) {
  auto it = j.find(section);
  if (it == j.end()) return;
  if (!it->is_object()) {
    problems.push_back(std::string("\"") + section + "\" is " + describe(*it) +
                       ", not an object of keys");
    return;
  }
  for (auto& [key, v] : it->items()) {
    T value{};
    const char* expected = "a string";
    if constexpr (std::is_same_v<T, int>)
      expected = "a whole number from -2147483648 to 2147483647";
    else if constexpr (std::is_same_v<T, float>)
      expected = "a finite number within float range";
    if (readScalar(v, value))
      out[key] = std::move(value);
    else
      problems.push_back("key '" + key + "' in \"" + section + "\" is " + describe(v) +
                         " (expected " + expected + "); it reads as its default");
  }
}

}  // namespace

void Prefs::open(const std::string& dataDir) {
  reset();
  st().path = Files::join(dataDir, "prefs.json");
  auto text = Files::read(st().path);
  if (!text) return;
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(*text);
  } catch (const std::exception& e) {
    Files::keepDamaged(st().path, std::string("cannot read preferences: ") + e.what());
    Log::warning("Preferences start from defaults");
    return;
  }
  if (!j.is_object()) {
    Files::keepDamaged(st().path, "cannot read preferences: the top level is not an object");
    Log::warning("Preferences start from defaults");
    return;
  }
  std::vector<std::string> problems;
  for (auto& [k, v] : j.items())
    if (k != "ints" && k != "floats" && k != "strings")
      problems.push_back("unknown section \"" + k + "\"");
  readSection(j, "ints", st().ints, problems);
  readSection(j, "floats", st().floats, problems);
  readSection(j, "strings", st().strings, problems);
  if (problems.empty()) return;
  for (auto& p : problems) Log::error("Preferences " + st().path + ": " + p);
  // The file as it was goes aside; the keys that were read are written back at once, so a
  // crash before the next save loses none of them.
  std::string reason = std::to_string(problems.size()) + " damaged value" +
                       (problems.size() == 1 ? "" : "s") + ", the first: " + problems.front();
  if (!Files::keepDamaged(st().path, reason).empty()) save();
}

const std::string& Prefs::path() {
  return st().path;
}

bool Prefs::save() {
  if (st().path.empty()) return false;
  // JSON has no infinity: a float that is not finite would be written as null and damage the
  // whole file at the next start. setFloat refuses them; this keeps the file readable anyway.
  nlohmann::json floats = nlohmann::json::object();
  for (auto& [k, v] : st().floats)
    if (std::isfinite(v)) floats[k] = v;
  nlohmann::json j = {{"ints", st().ints}, {"floats", floats}, {"strings", st().strings}};
  return Files::writeAtomic(st().path, j.dump(2));
}

int Prefs::getInt(const std::string& key, int def) {
  auto it = st().ints.find(key);
  return it == st().ints.end() ? def : it->second;
}
float Prefs::getFloat(const std::string& key, float def) {
  auto it = st().floats.find(key);
  return it == st().floats.end() ? def : it->second;
}
std::string Prefs::getString(const std::string& key, const std::string& def) {
  auto it = st().strings.find(key);
  return it == st().strings.end() ? def : it->second;
}
void Prefs::setInt(const std::string& key, int v) {
  eraseEverywhere(key);
  st().ints[key] = v;
}
void Prefs::setFloat(const std::string& key, float v) {
  if (!std::isfinite(v)) {
    Log::error("Preferences: key '" + key + "' cannot hold " + std::to_string(v) +
               "; it keeps its value");
    return;
  }
  eraseEverywhere(key);
  st().floats[key] = v;
}
void Prefs::setString(const std::string& key, const std::string& v) {
  eraseEverywhere(key);
  st().strings[key] = v;
}
bool Prefs::hasKey(const std::string& key) {
  return st().ints.count(key) || st().floats.count(key) || st().strings.count(key);
}
void Prefs::deleteKey(const std::string& key) {
  eraseEverywhere(key);
}
void Prefs::deleteAll() {
  st().ints.clear();
  st().floats.clear();
  st().strings.clear();
}

}  // namespace engine
