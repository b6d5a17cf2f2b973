/*
 * Keeps the data folder and the start-up settings as process-wide values behind static accessors;
 * the folder is the working directory until one is set.
 */
#include "engine/platform/Paths.h"

#include <map>

#include "engine/data/Files.h"

namespace engine {
namespace {
std::string& dir() {
  static std::string d = ".";
  return d;
}
}  // namespace
void Paths::setDataDir(const std::string& d) {
  dir() = d;
}
const std::string& Paths::dataDir() {
  return dir();
}
std::string Paths::dataFile(const std::string& name) {
  return Files::join(dir(), name);
}

namespace {
std::map<std::string, std::string>& settings() {
  static std::map<std::string, std::string> s;
  return s;
}
}  // namespace
void AppSettings::set(const std::string& key, const std::string& value) {
  settings()[key] = value;
}
std::string AppSettings::get(const std::string& key) {
  // Looks up with find because operator[] would add an empty entry for each unknown key read.
  auto it = settings().find(key);
  return it == settings().end() ? std::string() : it->second;
}
void AppSettings::clear() {
  settings().clear();
}
}  // namespace engine
