/*
 * Parses the options, boots the app and returns the run's exit code; bad options and a failed boot
 * both give 2.
 */
#include <cstdio>

#include "app/App.h"

int main(int argc, char** argv) {
  std::string message;
  auto options = spruce::AppOptions::parse(argc, argv, message);
  if (!options) {
    // Searching from position 0 matches only a message that starts with the usage text.
    bool help = message.rfind("usage:", 0) == 0;
    std::fprintf(help ? stdout : stderr, "%s\n", message.c_str());
    return help ? 0 : 2;
  }
  spruce::App app(*options);
  std::string error;
  if (!app.boot(error)) {
    std::fprintf(stderr, "spruce: %s\n", error.c_str());
    return 2;
  }
  return options->headless ? app.runHeadless() : app.runWindow();
}
