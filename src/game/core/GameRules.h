#pragma once

namespace spruce::rules {

// The level numbers that the game core treats specially, in one place.

// Level templates exist for the numbers 1 … kLevelCount ("Levels/Level1" …).
constexpr int kLevelCount = 34;
// This level opens the rating prompt at its start, once per install.
constexpr int kRatingPromptLevel = 29;
// From this level number on, a win and the moves from the result panels ask for an
// interstitial.
constexpr int kFirstLevelWithInterstitials = 2;

}  // namespace spruce::rules
