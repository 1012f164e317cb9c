#pragma once

#include <string>
#include <utility>
#include <vector>

// A few pictures of one tile, each drawn with a fixed chance, so that a large floor of equal
// tiles does not look tiled. A name that no pair of the distribution points at is never drawn.
struct SpriteSample {
    std::vector<std::string> names;
    // (index into names, weight in percent), walked in this order; the weights add up to 100.
    std::vector<std::pair<int, int>> distribution;
};

// Phase-2 floors, phase-4 floors and phase-4 walls; built on first use, never changed.
const SpriteSample& P2Tiles();
const SpriteSample& P4Tiles();
const SpriteSample& P4Walls();

// One name drawn from the sample: a draw of 1 to 100 goes to the first pair whose running sum
// of weights reaches it. Throws std::runtime_error "bad distribution order, check the hard
// code" when the weights add up to less than the draw, or a pair's index names no picture.
std::string GetSample(const SpriteSample& sample);
// The same for a given draw, which the random form makes with EasyRandom::RandInt(1, 100).
std::string GetSample(const SpriteSample& sample, int draw);
