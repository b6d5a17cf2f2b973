#pragma once
#include <map>
#include <string>

namespace engine {

// Stored preference keys (integers, floats, strings) in `prefs.json` in the data folder.
// Written on save, on app pause and on quit. A key holds one type; reading it as another
// gives the default.
class Prefs {
 public:
  // Loads prefs.json from the folder. A file that cannot be parsed is kept aside and defaults
  // are used. A value that does not fit its section (a whole number beyond int, a number
  // beyond float, a value of another type) is logged with its key and reads as its default;
  // the other keys are kept, the file as it was is kept aside and they are written back.
  static void open(const std::string& dataDir);
  // Forgets every key and the folder (tests).
  static void reset();
  static bool save();
  static const std::string& path();

  static int getInt(const std::string& key, int def = 0);
  static float getFloat(const std::string& key, float def = 0);
  static std::string getString(const std::string& key, const std::string& def = "");
  static void setInt(const std::string& key, int v);
  // A value that is not finite is refused (logged; the key keeps its value).
  static void setFloat(const std::string& key, float v);
  static void setString(const std::string& key, const std::string& v);
  static bool hasKey(const std::string& key);
  static void deleteKey(const std::string& key);
  static void deleteAll();
};

}  // namespace engine
