#include "core/level/events/ActionDataFactory.h"

#include <stdexcept>

namespace Zaro {

std::unique_ptr<ActionData> ActionDataFactory::Create(Zavediduver::ByteReader& in) const {
    return Create(in, 0);
}

std::unique_ptr<ActionData> ActionDataFactory::CreateFramed(Zavediduver::ByteReader& in) const {
    const auto size = in.Read<uint32_t>("action record size");
    Zavediduver::ByteReader record = in.Frame(size, "action record");
    return Create(record, 0);
}

std::vector<std::unique_ptr<ActionData>>
ActionDataFactory::CreateBatch(Zavediduver::ByteReader& in) const {
    // Every record holds at least its type.
    const uint32_t count = in.ReadCount(4, "action batch");
    std::vector<std::unique_ptr<ActionData>> actions;
    actions.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        actions.push_back(Create(in, 0));
    }
    return actions;
}

std::unique_ptr<TimerActionData>
ActionDataFactory::CreateTimerActionData(Zavediduver::ByteReader& in) const {
    return CreateTimerActionData(in, 0);
}

std::unique_ptr<TimerActionData>
ActionDataFactory::CreateTimerActionData(Zavediduver::ByteReader& in, int timerDepth) const {
    if (timerDepth >= kMaxTimerDepth) {
        throw std::runtime_error("timer actions nested deeper than " +
                                 std::to_string(kMaxTimerDepth));
    }
    auto timer = std::make_unique<TimerActionData>();
    timer->type = in.Read<uint32_t>("action type");
    timer->delay = in.Read<float>("timer delay");
    // The nested record's size field is not trusted; the record is read by its own layout.
    in.Skip(4, "timer action size");
    timer->action = Create(in, timerDepth + 1);
    return timer;
}

std::unique_ptr<ActionData> ActionDataFactory::Create(Zavediduver::ByteReader& in,
                                                      int timerDepth) const {
    const std::size_t start = in.Position();
    const auto type = in.Read<uint32_t>("action type");
    in.Seek(start, "action type");
    switch (type) {
    case 34:
    case 37:
    case 41:
    case 43:
    case 44:
        return ActionData::Deserialize(in);
    case 0:
    case 1:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 19:
    case 20:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 38:
    case 42:
        return NumberActionData::Deserialize(in);
    case 14:
    case 15:
    case 21:
    case 22:
    case 31:
    case 32:
    case 46:
    case 47:
    case 49:
        return NumbersActionData::Deserialize(in);
    case 17:
    case 18:
    case 39:
    case 40:
        return TwoNumbersActionData::Deserialize(in);
    case 2:
    case 23:
        return MoveSteerableData::Deserialize(in);
    case 36:
        return FloatActionData::Deserialize(in);
    case 16:
        return CreateTimerActionData(in, timerDepth);
    case 33:
        return PositionsActionData<GeometryLib::FPoint>::Deserialize(in);
    case 35:
        return PositionsActionData<GeometryLib::Point>::Deserialize(in);
    case 45:
        return MultiScheduledTrapActionData::Deserialize(in);
    case 48:
        return MultiArrivalActionData::Deserialize(in);
    default:
        throw std::runtime_error("invalid action");
    }
}

} // namespace Zaro
