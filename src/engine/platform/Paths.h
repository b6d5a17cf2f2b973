#pragma once
#include <string>

namespace engine {

// The app's data folder (saves, prefs, service logs): `--data-dir` or the platform's own.
class Paths {
 public:
  static void setDataDir(const std::string& dir);
  static const std::string& dataDir();
  static std::string dataFile(const std::string& name);
};

// Settings given to the app at start (`--services FILE` is "services"), for the modules that
// read them. Unknown keys read empty.
class AppSettings {
 public:
  static void set(const std::string& key, const std::string& value);
  static std::string get(const std::string& key);
  static void clear();
};

}  // namespace engine
