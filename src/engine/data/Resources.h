#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Anything loaded by path from the asset roots (sprites, clips, templates).
class Asset {
 public:
  virtual ~Asset() = default;
  std::string path;  // as named in the game ("art/level10/jar.svg")
};

// Resources by path. Asset roots are searched in order (`--assets`, repeatable), so tests can
// add their own templates in front of the game's.
class Resources {
 public:
  using Loader = std::function<std::shared_ptr<Asset>(const std::string& path, std::string& error)>;

  static void setRoots(std::vector<std::string> roots);
  static const std::vector<std::string>& roots();
  // The file for a relative path in the first root that has it.
  static std::optional<std::string> find(const std::string& relativePath);

  // Registers how assets of a kind ("sprite", "clip", "prefab") are made from a path.
  static void registerLoader(const std::string& kind, Loader loader);
  static bool hasLoader(const std::string& kind);
  // Loads (cached per kind and path); null with a reason in `error` when it fails.
  static std::shared_ptr<Asset> load(const std::string& kind, const std::string& path,
                                     std::string* error = nullptr);
  template <class T>
  static std::shared_ptr<T> load(const std::string& path, std::string* error = nullptr) {
    return std::dynamic_pointer_cast<T>(load(T::kAssetKind, path, error));
  }
  static void clearCache();
  // Lets go of the cached assets nothing but the cache holds (a scene load calls it, once the
  // old scene's objects are gone), so their pictures and textures are freed; an asset still held
  // stays cached, and one dropped and needed again is loaded again. Returns how many it dropped.
  static size_t dropUnused();
  // How many assets the cache holds.
  static size_t cachedCount();
};

}  // namespace engine
