/*
 * Turns a kind and a relative path into a shared asset, through the loader registered for that
 * kind. The roots, loaders and cache live in one state shared by the whole program. A load looks
 * in the cache first, then checks the path and runs the loader, which can call find to locate the
 * file. Roots and loaders must be set up before the loads that need them.
 */
#include "engine/data/Resources.h"

#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct ResState {
  std::vector<std::string> roots;
  std::map<std::string, Resources::Loader> loaders;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<Asset>> cache;
};
ResState& rs() {
  static ResState s;
  return s;
}
bool safeRelative(const std::string& p) {
  // Asset paths come from templates: they stay inside the asset roots (no leading '/', no ".."
  // part).
  if (p.empty() || p.front() == '/') return false;
  // Compared part by part: "art/../x" is refused for its second part, while "art/a..b" passes.
  std::string_view rest(p);
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    if (rest.substr(0, slash) == "..") return false;
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return true;
}
}  // namespace

void Resources::setRoots(std::vector<std::string> roots) {
  rs().roots = std::move(roots);
  // The same path may name a different file under the new roots.
  rs().cache.clear();
}
const std::vector<std::string>& Resources::roots() {
  return rs().roots;
}

std::optional<std::string> Resources::find(const std::string& rel) {
  if (!safeRelative(rel)) return std::nullopt;
  std::error_code ec;
  for (auto& root : rs().roots) {
    // "data" and "data/" both give "data/a.svg" for "a.svg"; an empty root leaves the path
    // relative to the working directory.
    std::string full = root.empty() || root.back() == '/' ? root + rel : root + '/' + rel;
    if (std::filesystem::is_regular_file(full, ec)) return full;
  }
  return std::nullopt;
}

void Resources::registerLoader(const std::string& kind, Loader loader) {
  rs().loaders[kind] = std::move(loader);
}
bool Resources::hasLoader(const std::string& kind) {
  return rs().loaders.count(kind) > 0;
}

std::shared_ptr<Asset> Resources::load(const std::string& kind, const std::string& path,
                                       std::string* error) {
  auto key = std::make_pair(kind, path);
  if (auto it = rs().cache.find(key); it != rs().cache.end()) return it->second;
  auto lit = rs().loaders.find(kind);
  std::string why;
  std::shared_ptr<Asset> a;
  if (lit == rs().loaders.end()) {
    why = "no loader for assets of kind '" + kind + "'";
  } else if (!safeRelative(path)) {
    why = "asset path '" + path + "' must be relative and stay inside the asset folders";
  } else {
    a = lit->second(path, why);
  }
  // Failures are not cached, so the next call runs the loader again.
  if (!a) {
    if (why.empty()) why = "cannot load " + kind + " '" + path + "'";
    if (error) *error = why;
    return nullptr;
  }
  a->path = path;
  rs().cache[key] = a;
  return a;
}

void Resources::clearCache() {
  rs().cache.clear();
}

size_t Resources::dropUnused() {
  size_t dropped = 0;
  // An asset let go may have been the last holder of another: go round until nothing changes.
  for (size_t n = 1; n > 0; dropped += n)
    n = std::erase_if(rs().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
  return dropped;
}

size_t Resources::cachedCount() {
  return rs().cache.size();
}

}  // namespace engine
