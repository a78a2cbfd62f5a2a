#pragma once

#include "compiler/TextureFormat.h"
#include "steam/SprayLimits.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavrix::sizing {

// The limit of older games and servers: 120 KiB.
inline constexpr std::int64_t kSprayLimit = steam::kOlderGamesSprayLimit;
// The largest spray the clients of today's games take at all: 512 KiB.
inline constexpr std::int64_t kGameClientLimit = steam::kTodaysSprayLimit;

// Frame numbers have three digits, so an animation holds at most this many frames.
inline constexpr int kMostAnimationFrames = 999;

// The frame sizes a fit chooses from, largest first: the popup's sizes from 512 down to 16.
// Smaller frames show next to nothing in a game.
inline constexpr std::array<int, 6> kFitFrameSizes{512, 256, 128, 64, 32, 16};

// One way to build the frame list as an animation: square frames of frameSize pixels, taking
// every step-th entry starting with the first.
struct FitLine {
    int frameSize = 0;
    int step = 1;
    int framesKept = 0;
    std::int64_t bytes = 0; // the size of the built texture, exactly

    bool operator==(const FitLine&) const = default;
};

// What an animated build makes of a frame list: the entries it takes, in order, and the size
// every frame is scaled to.
struct AnimationPlan {
    std::vector<std::string> frames;
    int width = 0;
    int height = 0;
};

// How many of `frames` entries a step keeps: the first, then every step-th.
int keptFrameCount(int frames, int step);

// The entries a step keeps, in order.
std::vector<std::string> keptFrames(std::span<const std::string> entries, int step);

// The exact size of the compiled animation of `framesKept` frames of width x height (sides as
// the build scales them).
std::int64_t animationBytes(int width, int height, int framesKept,
                            compiler::TextureFormat format = compiler::TextureFormat::Standard);

// The exact size of the plan's compiled animation.
std::int64_t plannedBytes(const AnimationPlan& plan);

// The line of one frame size at one step (a step below 1 counts as 1).
FitLine fitLine(int frameSize, int frames, int step);

// For each frame size of kFitFrameSizes at which `frames` entries can fit `limit` bytes, the
// line with the smallest step that fits: one step less does not. A line never keeps more frames
// than an animation holds. Empty when there are no frames.
std::vector<FitLine> fitTable(int frames, std::int64_t limit);

// The line offered first: the largest frame size that keeps at least min(frames, 8) frames, or,
// where none keeps that many, the one that keeps the most. Nothing for an empty table.
std::optional<std::size_t> defaultFitLine(std::span<const FitLine> table, int frames);

} // namespace tavrix::sizing
