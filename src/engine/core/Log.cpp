/*
 * Keeps one log state for the program, built on first use and reached through state() by the
 * static methods. A written line goes to the memory buffer first, then to stderr if echo and level
 * allow, then to the file if one is open. The echo settings filter neither the buffer nor the
 * file.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>

namespace engine {
namespace {
struct LogState {
  std::vector<LogLine> lines;
  std::ofstream file;
  bool echo = true;
  LogLevel minEcho = LogLevel::Info;
};
LogState& state() {
  static LogState s;
  return s;
}
const char* prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Info:
      return "[info] ";
    case LogLevel::Warning:
      return "[warning] ";
    case LogLevel::Error:
      return "[error] ";
  }
  return "";
}
}  // namespace

void Log::write(LogLevel level, std::string_view text) {
  auto& s = state();
  s.lines.push_back({level, std::string(text)});
  // At 20001 lines the oldest 10000 go, leaving 10001; references to single lines do not survive
  // this.
  if (s.lines.size() > 20000) s.lines.erase(s.lines.begin(), s.lines.begin() + 10000);
  if (s.echo && level >= s.minEcho) {
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix(level), int(text.size()), text.data());
  }
  if (s.file.is_open()) {
    s.file << prefix(level) << text << '\n';
    s.file.flush();
  }
}

const std::vector<LogLine>& Log::lines() {
  return state().lines;
}

bool Log::contains(std::string_view fragment, LogLevel atLeast) {
  for (auto& l : state().lines)
    if (l.level >= atLeast && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::clear() {
  state().lines.clear();
}

void Log::setFile(const std::string& path) {
  auto& s = state();
  if (s.file.is_open()) s.file.close();
  if (!path.empty()) s.file.open(path, std::ios::app);
}

void Log::setEcho(bool toStderr) {
  state().echo = toStderr;
}
void Log::setMinimumEcho(LogLevel level) {
  state().minEcho = level;
}

}  // namespace engine
