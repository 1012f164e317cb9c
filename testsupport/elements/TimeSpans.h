#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace Zaro::Testing {

// The element shows `state` from second `from` until second `until`.
template <typename State> struct Span {
    float from;
    float until;
    State state;
};

// Calls `update` with `step` seconds until the last span's end and compares the state after
// every step with the spans. Steps within a millisecond of a span's edge are not compared: the
// float clock lands on either side of it.
template <typename State>
void ExpectSpans(float step, const std::function<void(float)>& update,
                 const std::function<State()>& state, const std::vector<Span<State>>& spans) {
    const double end = spans.back().until;
    for (int i = 1; i * static_cast<double>(step) < end; ++i) {
        update(step);
        const double time = i * static_cast<double>(step);
        for (const Span<State>& span : spans) {
            if (time > span.from + 0.001 && time < span.until - 0.001) {
                EXPECT_EQ(state(), span.state) << "at second " << time;
            }
        }
    }
}

} // namespace Zaro::Testing
