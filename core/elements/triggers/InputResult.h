#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Zaro {

struct SteerableUnit;

// What the game session reports of a processed player input. The input id is the session's
// one-byte input kind; 2 is the dialogue advance.
class InputResult {
public:
    static constexpr uint8_t kDialogInput = 2;

    InputResult(uint8_t inputId, bool executed, SteerableUnit* unit = nullptr)
        : inputId(inputId), executed(executed), units{unit} {}
    virtual ~InputResult() = default;

    static std::unique_ptr<InputResult> CreateExecuted(uint8_t inputId, SteerableUnit* unit) {
        return std::make_unique<InputResult>(inputId, true, unit);
    }
    static std::unique_ptr<InputResult> CreateUnexecuted(uint8_t inputId, SteerableUnit* unit) {
        return std::make_unique<InputResult>(inputId, false, unit);
    }

    uint8_t inputId;
    bool executed;
    // The unit the input acted on; one entry, null for the dialogue inputs.
    std::vector<SteerableUnit*> units;
};

// An input result that names a number: for the dialogue advance, the dialog it dismissed.
class NumberInputResult : public InputResult {
public:
    NumberInputResult(uint8_t inputId, bool executed, uint32_t number,
                      SteerableUnit* unit = nullptr)
        : InputResult(inputId, executed, unit), number(number) {}

    static std::unique_ptr<NumberInputResult> CreateExecuted(uint8_t inputId, uint32_t number,
                                                             SteerableUnit* unit) {
        return std::make_unique<NumberInputResult>(inputId, true, number, unit);
    }
    static std::unique_ptr<NumberInputResult> CreateUnexecuted(uint8_t inputId, uint32_t number,
                                                               SteerableUnit* unit) {
        return std::make_unique<NumberInputResult>(inputId, false, number, unit);
    }

    uint32_t number;
};

// Told about every processed player input.
class InputEventTrigger {
public:
    virtual ~InputEventTrigger() = default;
    virtual void Update(InputResult* result) = 0;
};

} // namespace Zaro
