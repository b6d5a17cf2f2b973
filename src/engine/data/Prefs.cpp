#include "engine/data/Prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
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

void Prefs::open(const std::string& dataDir) {
  reset();
  st().path = Files::join(dataDir, "prefs.json");
  auto text = Files::read(st().path);
  if (!text) return;
  try {
    auto j = nlohmann::json::parse(*text);
    if (!j.is_object()) throw std::runtime_error("top level is not an object");
    PrefsState loaded;
    loaded.path = st().path;
    if (j.contains("ints"))
      for (auto& [k, v] : j.at("ints").items()) loaded.ints[k] = v.get<int>();
    if (j.contains("floats"))
      for (auto& [k, v] : j.at("floats").items()) loaded.floats[k] = v.get<float>();
    if (j.contains("strings"))
      for (auto& [k, v] : j.at("strings").items()) loaded.strings[k] = v.get<std::string>();
    st() = std::move(loaded);
  } catch (const std::exception& e) {
    Files::keepDamaged(st().path, std::string("cannot read preferences: ") + e.what());
    Log::warning("Preferences start from defaults");
  }
}

const std::string& Prefs::path() {
  return st().path;
}

bool Prefs::save() {
  if (st().path.empty()) return false;
  nlohmann::json j = {{"ints", st().ints}, {"floats", st().floats}, {"strings", st().strings}};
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
