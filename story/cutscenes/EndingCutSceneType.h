#pragma once

#include <cstdint>

// Which ending plays; only the lowest bit of a value counts.
enum EndingCutSceneType : uint8_t { MoneyGrab = 0, VizHurt = 1 };
