#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// File access for everything the game writes: written to a temporary file, flushed, then
// renamed over the old one, so a cut-short write never leaves a half file behind.
class Files {
 public:
  // False (with a reason in `error`) when the write failed; the old file is then untouched.
  static bool writeAtomic(const std::string& path, const std::string& content,
                          std::string* error = nullptr);
  static std::optional<std::string> read(const std::string& path);
  static bool exists(const std::string& path);
  // The size in bytes of a regular file; nullopt when there is none.
  static std::optional<uintmax_t> size(const std::string& path);
  // Keeps a file that failed to parse aside as `path.damaged` (or `.damaged.N` when that is
  // taken), logs where it went and why, and returns the new path ("" when it could not move).
  static std::string keepDamaged(const std::string& path, const std::string& reason);
  static bool appendLine(const std::string& path, const std::string& line);
  static bool makeDirectories(const std::string& dir);
  static std::string join(const std::string& dir, const std::string& name);
};

}  // namespace engine
