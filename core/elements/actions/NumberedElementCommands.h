/*
 * Declares a command that holds element numbers and one operation, with subclasses that only
 * choose the operation in their constructors. The base class's Execute does the work for all of
 * them, and looks the elements up each time it runs.
 */
#pragma once

#include "foundation/utilities/Command.h"

#include <cstdint>
#include <vector>

namespace Zaro {

class InteractiveMapElement;
class NumberedElementManager;

// Commands on numbered elements. An unknown number raises the element index's
// "No such element number" from Execute.
class NumberedElementCommand : public Zavediduver::Command {
public:
    // Execute switches over these values without a default, so a new operation needs its own case
    // there or it silently does nothing.
    enum class Operation { Enable, Disable, Show, Hide };

    // The numbers are taken by value and moved in, so the command owns its list and does not
    // depend on the caller's.
    NumberedElementCommand(NumberedElementManager& elements, std::vector<uint32_t> numbers,
                           Operation operation)
        : m_elements(elements), m_numbers(std::move(numbers)), m_operation(operation) {}

    void Execute() override;

private:
    // Held by reference, so the manager must outlive the command.
    NumberedElementManager& m_elements;
    std::vector<uint32_t> m_numbers;
    Operation m_operation;
};

class EnableNumberedElementCommand : public NumberedElementCommand {
public:
    EnableNumberedElementCommand(NumberedElementManager& elements, std::vector<uint32_t> numbers)
        : NumberedElementCommand(elements, std::move(numbers), Operation::Enable) {}
};

class DisableNumberedElementCommand : public NumberedElementCommand {
public:
    DisableNumberedElementCommand(NumberedElementManager& elements, std::vector<uint32_t> numbers)
        : NumberedElementCommand(elements, std::move(numbers), Operation::Disable) {}
};

// The braces make a list with one entry: number 7 gives a vector holding 7, not seven zeros.
class ShowNumberedElementCommand : public NumberedElementCommand {
public:
    ShowNumberedElementCommand(NumberedElementManager& elements, uint32_t number)
        : NumberedElementCommand(elements, {number}, Operation::Show) {}
};

class HideNumberedElementCommand : public NumberedElementCommand {
public:
    HideNumberedElementCommand(NumberedElementManager& elements, uint32_t number)
        : NumberedElementCommand(elements, {number}, Operation::Hide) {}
};

} // namespace Zaro
