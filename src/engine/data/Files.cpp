/*
 * Wraps POSIX calls, std::filesystem and streams so that callers get a bool, an optional or an
 * empty string instead of an exception for a failed file operation. Whole files are replaced
 * through a temporary neighbour and a rename, while single lines are appended in place. Damaged
 * files are renamed rather than deleted. No state is kept between calls.
 */
#include "engine/data/Files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

bool Files::writeAtomic(const std::string& path, const std::string& content, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    Log::error("Could not write " + path + ": " + why);
    return false;
  };
  // The temporary file sits beside the target, so the rename below stays within one directory and
  // can replace the old file in one step.
  std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return fail("cannot create " + tmp);
  const char* p = content.data();
  size_t left = content.size();
  // write may take fewer bytes than asked: of 10 bytes it may take 6, then p moves on by 6 and 4
  // are left. Empty content skips the loop and yields an empty file.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n <= 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      return fail("write to " + tmp + " failed");
    }
    p += n;
    left -= size_t(n);
  }
  // The flush comes before the rename, so the final name never points at content that has not
  // reached the disk.
  if (::fsync(fd) != 0) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail("flush of " + tmp + " failed");
  }
  ::close(fd);
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return fail("rename over the old file failed");
  }
  return true;
}

std::optional<std::string> Files::read(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // The whole file in one read where its size is known; whatever follows (a file that grew, or
  // one of no known size) in pieces. A read that fails ends the text where it stopped.
  std::string text;
  struct stat info {};
  // Other kinds of file, and those reporting size 0, leave the text empty, so the piecewise loop
  // below reads them from the start.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
    text.resize(static_cast<std::size_t>(info.st_size));
  std::size_t got = 0;
  bool more = true;
  while (got < text.size()) {
    ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      more = false;
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  text.resize(got);
  char piece[4096];
  while (more) {
    ssize_t n = ::read(fd, piece, sizeof piece);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(piece, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

bool Files::exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

std::optional<uintmax_t> Files::size(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  auto n = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  return n;
}

std::string Files::keepDamaged(const std::string& path, const std::string& reason) {
  std::string target = path + ".damaged";
  std::error_code ec;
  // With `.damaged` and `.damaged.1` taken, the result is `.damaged.2`.
  for (int i = 1; fs::exists(target, ec) && i < 1000; ++i)
    target = path + ".damaged." + std::to_string(i);
  fs::rename(path, target, ec);
  if (ec) {
    Log::error("Damaged file " + path + " (" + reason +
               ") could not be moved aside: " + ec.message());
    return "";
  }
  Log::error("Damaged file " + path + ": " + reason + "; kept as " + target);
  return target;
}

bool Files::appendLine(const std::string& path, const std::string& line) {
  std::ofstream out(path, std::ios::app);
  if (!out) return false;
  out << line << '\n';
  // Flushed before the stream is tested, since a buffered write shows its failure only then.
  out.flush();
  return bool(out);
}

bool Files::makeDirectories(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  return !ec;
}

std::string Files::join(const std::string& dir, const std::string& name) {
  return (fs::path(dir) / name).string();
}

}  // namespace engine
