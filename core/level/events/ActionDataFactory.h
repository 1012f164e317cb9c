#pragma once

#include "core/level/events/ActionData.h"

#include <memory>
#include <vector>

namespace Zaro {

// Builds action records from map bytes, choosing the class by the action type:
//   ActionData                     34, 37, 41, 43, 44
//   NumberActionData               0, 1, 4-13, 19, 20, 24-30, 38, 42
//   NumbersActionData              14, 15, 21, 22, 31, 32, 46, 47, 49
//   TwoNumbersActionData           17, 18, 39, 40
//   MoveSteerableData              2, 23
//   FloatActionData                36
//   TimerActionData                16
//   PositionsActionData<FPoint>    33
//   PositionsActionData<Point>     35
//   MultiScheduledTrapActionData   45
//   MultiArrivalActionData         48
// Type 3 and types above 49 are refused with "invalid action".
class ActionDataFactory {
public:
    // Timers nest; deeper nesting than this is refused so crafted data cannot exhaust the
    // stack.
    static constexpr int kMaxTimerDepth = 32;

    // One record at the cursor; the cursor moves past exactly its bytes.
    std::unique_ptr<ActionData> Create(Zavediduver::ByteReader& in) const;
    // A u32 byte size, then one record read inside that frame; spare bytes are stepped over.
    std::unique_ptr<ActionData> CreateFramed(Zavediduver::ByteReader& in) const;
    // A u32 count, then that many records back to back.
    std::vector<std::unique_ptr<ActionData>> CreateBatch(Zavediduver::ByteReader& in) const;
    std::unique_ptr<TimerActionData> CreateTimerActionData(Zavediduver::ByteReader& in) const;

private:
    std::unique_ptr<ActionData> Create(Zavediduver::ByteReader& in, int timerDepth) const;
    std::unique_ptr<TimerActionData> CreateTimerActionData(Zavediduver::ByteReader& in,
                                                           int timerDepth) const;
};

} // namespace Zaro
