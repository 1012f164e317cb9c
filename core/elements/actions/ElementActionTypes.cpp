/*
 * Supplies the factory with builders that turn map action records into commands on numbered
 * elements. AddElementActionTypes runs once per factory and only stores the builders. Later the
 * factory calls a builder, which reads the current record through RecordAs as the data class it
 * expects and passes the element manager and the record's numbers to a new command.
 */
#include "core/elements/actions/ActionFactoryImpl.h"
#include "core/elements/actions/ElementCommands.h"
#include "core/level/ActionData.h"

namespace Zaro {

namespace {

// The lambda keeps the message pointer, not a copy of the text, so the text must live as long as
// the builder; the string literals passed below do.
template <typename Command> ActionFactoryImpl::Builder OnNumber(const char* message) {
    return [message](const ActionFactoryImpl& factory, unsigned int) -> ActionFactoryImpl::Command {
        return std::make_unique<Command>(factory.GetElements(),
                                         factory.RecordAs<NumberActionData>(message).number);
    };
}

template <typename Command> ActionFactoryImpl::Builder OnTwoNumbers(const char* message) {
    return [message](const ActionFactoryImpl& factory, unsigned int) -> ActionFactoryImpl::Command {
        const auto& record = factory.RecordAs<TwoNumbersActionData>(message);
        return std::make_unique<Command>(factory.GetElements(), record.number, record.value);
    };
}

} // namespace

void AddElementActionTypes(ActionFactoryImpl& factory) {
    factory.AddTypes(10, 10, OnNumber<DoorOpenCommand>("not trap number data"));
    factory.AddTypes(11, 11, OnNumber<DoorCloseCommand>("not trap number data"));
    factory.AddTypes(12, 12, OnNumber<TurnOnSwitchCommand>("not numbers data"));
    factory.AddTypes(13, 13, OnNumber<TurnOffSwitchCommand>("not numbers data"));
    factory.AddTypes(17, 17, OnTwoNumbers<TurnOnMultiSwitchCommand>("not numbers data"));
    factory.AddTypes(18, 18, OnTwoNumbers<TurnOffMultiSwitchCommand>("not numbers data"));
    factory.AddTypes(28, 28, OnNumber<ToggleDoorCommand>("not trap number data"));
    // The cast keeps the value modulo 256, so a record value of 300 reaches the command as 44.
    factory.AddTypes(39, 39, [](const ActionFactoryImpl& factory, unsigned int) {
        const auto& record = factory.RecordAs<TwoNumbersActionData>("not two number action data");
        // The generic state is one byte: a larger value keeps its low byte.
        return ActionFactoryImpl::Command(
            std::make_unique<SetSecondarySteerableGenericStateCommand>(
                factory.GetElements(), record.number, static_cast<uint8_t>(record.value)));
    });
}

} // namespace Zaro
