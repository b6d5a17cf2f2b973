#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine log: every line goes to stderr, to an optional append-only file (flushed per
// line) and to an in-memory buffer that tests read.
enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void write(LogLevel level, std::string_view text);
  static void info(std::string_view text) { write(LogLevel::Info, text); }
  static void warning(std::string_view text) { write(LogLevel::Warning, text); }
  static void error(std::string_view text) { write(LogLevel::Error, text); }

  static const std::vector<LogLine>& lines();
  static bool contains(std::string_view fragment, LogLevel atLeast = LogLevel::Info);
  static void clear();
  // Opens (for append) the log file; an empty path closes it.
  static void setFile(const std::string& path);
  static void setEcho(bool toStderr);
  static void setMinimumEcho(LogLevel level);
};

}  // namespace engine
