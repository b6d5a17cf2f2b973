// A command line from outside: the input is the arguments, one a line. Options are either
// refused with a message or read into values inside their ranges.
#include <cstdint>
#include <sstream>

#include "FuzzSupport.h"
#include "app/App.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spruce::fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args = {"spruce"};
  std::istringstream in(spruce::fuzz::text(data, size));
  for (std::string line; std::getline(in, line);) args.push_back(line);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::string message;
  auto options = spruce::AppOptions::parse(int(args.size()), argv.data(), message);
  if (!options) {
    if (message.empty()) spruce::fuzz::fail("an option refused without a message");
    return 0;
  }
  if (options->windowWidth <= 0 || options->windowHeight <= 0 || options->screenshotWidth <= 0 ||
      options->screenshotHeight <= 0)
    spruce::fuzz::fail("a size that is not positive");
  if (!(options->seconds >= 0)) spruce::fuzz::fail("a run time below 0 or not a number");
  return 0;
}
