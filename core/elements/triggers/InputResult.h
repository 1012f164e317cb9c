#pragma once

#include <cstdint>

namespace Zaro {

// What the game session reports of a processed player input. The input id is the session's
// one-byte input kind; 2 is the dialogue advance.
class InputResult {
public:
    static constexpr uint8_t kDialogInput = 2;

    InputResult(uint8_t inputId, bool executed) : inputId(inputId), executed(executed) {}
    virtual ~InputResult() = default;

    uint8_t inputId;
    bool executed;
};

// An input result that names a number: for the dialogue advance, the dialog it dismissed.
class NumberInputResult : public InputResult {
public:
    NumberInputResult(uint8_t inputId, bool executed, uint32_t number)
        : InputResult(inputId, executed), number(number) {}

    uint32_t number;
};

// Told about every processed player input.
class InputEventTrigger {
public:
    virtual ~InputEventTrigger() = default;
    virtual void Update(InputResult* result) = 0;
};

} // namespace Zaro
