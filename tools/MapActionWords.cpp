// Actions and triggers in words.
#include "core/level/events/ActionData.h"
#include "tools/MapWords.h"

#include <map>
#include <sstream>
#include <typeinfo>

namespace Zaro {

namespace {

// Shared by the phrase table and ExitsTheLevel, so the wording and the search for exits go by the
// same number.
constexpr uint32_t kExitAction = 37;
constexpr uint32_t kTimerAction = 16;
// A required count of this value is worded as all players instead of as a number.
constexpr uint32_t kEveryPlayer = 0xFFFFFFFF;

// What the actions of the plain record classes do, by type: N stands for the number or the
// list of numbers of the record, V for its value.
const std::map<uint32_t, const char*>& ActionPhrases() {
    // N and V are replaced wherever they stand, so a phrase must not contain either capital letter
    // for any other purpose. Types worded directly in TypedActionWords, such as 2 and 23, have no
    // entry here.
    static const std::map<uint32_t, const char*> phrases{
        {0, "enable trap N"},
        {1, "disable trap N"},
        {4, "play dialog N"},
        {5, "stop dialog N"},
        {6, "play dialog N and wait for it"},
        {7, "stop the waited dialog N"},
        {8, "hide trap N"},
        {9, "show trap N"},
        {10, "open door N"},
        {11, "close door N"},
        {12, "turn on lever N"},
        {13, "turn off lever N"},
        {14, "play in turn the dialogs N"},
        {15, "play one at random of the dialogs N"},
        {17, "turn on lever V of the lever set N"},
        {18, "turn off lever V of the lever set N"},
        {19, "enable event N"},
        {20, "disable event N"},
        {21, "enable the events N"},
        {22, "disable the events N"},
        {24, "enable element N"},
        {25, "disable element N"},
        {26, "show element N"},
        {27, "hide element N"},
        {28, "toggle door N"},
        {29, "show or hide trap N"},
        {30, "enable or disable trap N"},
        {31, "enable the traps N"},
        {32, "disable the traps N"},
        {34, "wait for a player's touch"},
        {kExitAction, "exit the level"},
        {38, "set the unit's state to N"},
        {39, "set the state of unit N to V"},
        {40, "set the animation state of trap N to V"},
        {41, "wait for ever"},
        {42, "move unit N on to its next scripted step"},
        {43, "stop all steering"},
        {44, "allow steering again"},
        {46, "enable the elements N"},
        {47, "disable the elements N"},
        {49, "enable or disable each of the traps N"},
    };
    return phrases;
}

// When the events of the numbered kinds fire, by trigger kind: N stands for the number.
const std::map<uint32_t, const char*>& TriggerPhrases() {
    static const std::map<uint32_t, const char*> phrases{
        {6, "trap N is enabled"},
        {7, "trap N is disabled"},
        {8, "dialog N is played"},
        {9, "a player pages on dialog N"},
        {10, "door N opens"},
        {11, "door N closes"},
        {12, "checkpoint N is reached"},
        {13, "lever N is turned on"},
        {14, "lever N is turned off"},
        {15, "trap N is hidden"},
        {16, "trap N is shown"},
        {17, "a unit is killed by trap N"},
        {18, "checkpoint N is reached for the first time"},
    };
    return phrases;
}

// The phrase of the key with its placeholders filled in; empty for a key without a phrase.
std::string Filled(const std::map<uint32_t, const char*>& phrases, uint32_t key,
                   const std::string& number, const std::string& value) {
    // Looked up with find, since an unknown key is normal here: the empty result lets the callers
    // fall back to naming the bare number.
    const auto found = phrases.find(key);
    if (found == phrases.end()) {
        return std::string();
    }
    std::string text;
    for (const char* c = found->second; *c != '\0'; ++c) {
        // The phrase is copied character by character and inserted text is not scanned again. Type
        // 17 with number 4 and value 2 gives "turn on lever 2 of the lever set 4".
        text += *c == 'N' ? number : *c == 'V' ? value : std::string(1, *c);
    }
    return text;
}

// Only a count of one takes the singular: "1 player", "3 players", "0 players".
std::string Players(uint32_t count) {
    return count == kEveryPlayer ? std::string("all players")
                                 : std::to_string(count) + (count == 1 ? " player" : " players");
}

// Adds the verb that fits the count: "1 player is", "all players are".
std::string PlayersAre(uint32_t count) {
    return Players(count) + (count == 1 ? " is" : " are");
}

// A stream drops trailing zeros, so 1.5 reads "1.5 s" and 2 reads "2 s", where std::to_string
// would write six decimals.
std::string Seconds(float seconds) {
    std::ostringstream text;
    text << seconds << " s";
    return text.str();
}

// Cells or points of any container, "(1, 2) (3, 4)".
template <typename Points> std::string PositionsText(const Points& points) {
    // The separator is empty before the first point only, so no space leads or trails. An empty
    // container gives an empty string, not "(none)" as NumbersText does.
    std::ostringstream text;
    const char* separator = "";
    for (const auto& point : points) {
        text << separator << "(" << point.x << ", " << point.y << ")";
        separator = " ";
    }
    return text.str();
}

// Picks the wording by the record's class and then, where one class serves several actions, by its
// type number. An empty result means that no wording was found, and ActionWords replaces it.
// Timers call back into ActionWords for the action they hold, so the two functions recurse into
// each other.
std::string TypedActionWords(const ActionData& action) {
    const uint32_t type = action.type;
    if (const auto* one = dynamic_cast<const NumberActionData*>(&action)) {
        return Filled(ActionPhrases(), type, std::to_string(one->number), "");
    }
    if (const auto* many = dynamic_cast<const NumbersActionData*>(&action)) {
        return Filled(ActionPhrases(), type, NumbersText(many->numbers), "");
    }
    if (const auto* two = dynamic_cast<const TwoNumbersActionData*>(&action)) {
        return Filled(ActionPhrases(), type, std::to_string(two->number),
                      std::to_string(two->value));
    }
    // One class carries two different actions, told apart by type: 2 moves the unit now, 23
    // changes where it spawns. Any other type is not answered here and goes on to the tests below.
    if (const auto* move = dynamic_cast<const MoveSteerableData*>(&action)) {
        const std::string player = "player unit " + std::to_string(move->steerableIndex);
        if (type == 2) {
            return "put " + player + " at " + PointText(move->position) + " and stop it";
        }
        if (type == 23) {
            return "make cell " + PointText(move->position) + " the spawn of " + player;
        }
    }
    if (const auto* wait = dynamic_cast<const FloatActionData*>(&action)) {
        return "wait " + Seconds(wait->duration);
    }
    if (const auto* timer = dynamic_cast<const TimerActionData*>(&action)) {
        // The held action may itself be a timer, which gives "after 2 s: after 1 s: exit the
        // level". A timer without an action reads "nothing".
        return "after " + Seconds(timer->delay) + ": " +
               (timer->action ? ActionWords(*timer->action) : std::string("nothing"));
    }
    if (const auto* path = dynamic_cast<const PositionsActionData<GeometryLib::FPoint>*>(&action)) {
        return "walk through " + PositionsText(path->positions);
    }
    // The same template as above but over whole cells instead of floating-point positions. That
    // makes it a separate class, so the two casts cannot be mistaken for each other.
    if (const auto* cells = dynamic_cast<const PositionsActionData<GeometryLib::Point>*>(&action)) {
        return "wait for a player on one of the cells " + PositionsText(cells->positions);
    }
    if (const auto* schedule = dynamic_cast<const MultiScheduledTrapActionData*>(&action)) {
        return "schedule flag " + std::to_string(schedule->flag) + ", value " +
               std::to_string(schedule->value) + " (no effect)";
    }
    if (const auto* arrival = dynamic_cast<const MultiArrivalActionData*>(&action)) {
        return "wait for " + Players(arrival->requiredCount) + " together on the cells " +
               PointsText(arrival->grids);
    }
    // The class carries nothing but the type.
    return typeid(action) == typeid(ActionData) ? Filled(ActionPhrases(), type, "", "")
                                                : std::string();
}

} // namespace

std::string PointText(const GeometryLib::Point& point) {
    std::ostringstream text;
    text << "(" << point.x << ", " << point.y << ")";
    return text.str();
}

// The set is written in its own iteration order, and an empty set gives an empty string.
std::string PointsText(const PointSet& points) {
    return PositionsText(points);
}

// An empty list is spelled out as "(none)", so that a phrase such as "enable the traps N" does not
// end in a gap. The numbers 3, 5 and 8 read "3, 5, 8".
std::string NumbersText(const std::vector<uint32_t>& numbers) {
    if (numbers.empty()) {
        return "(none)";
    }
    std::ostringstream text;
    const char* separator = "";
    for (const uint32_t number : numbers) {
        text << separator << number;
        separator = ", ";
    }
    return text.str();
}

// Never returns an empty string: a type 99 without a phrase reads "action of type 99".
std::string ActionWords(const ActionData& action) {
    const std::string words = TypedActionWords(action);
    // Each type is read into its own record class, so this is only for a record made by hand.
    return words.empty() ? "action of type " + std::to_string(action.type) : words;
}

// Every entry is dereferenced, so the list must hold no null action. An empty list reads
// "nothing", which keeps sentences such as "when on: nothing" whole.
std::string ActionListWords(const ActionList& actions) {
    if (actions.empty()) {
        return "nothing";
    }
    std::ostringstream text;
    const char* separator = "";
    for (const auto& action : actions) {
        text << separator << ActionWords(*action);
        separator = ", ";
    }
    return text.str();
}

// True as soon as one action exits the level, be it directly or after any number of nested timers.
bool ExitsTheLevel(const ActionList& actions) {
    for (const auto& action : actions) {
        const ActionData* inner = action.get();
        // Unwraps timers until something else is reached: a timer holding a timer holding type 37
        // counts as an exit. A timer without an action ends the loop with null.
        while (inner != nullptr && inner->type == kTimerAction) {
            const auto* timer = dynamic_cast<const TimerActionData*>(inner);
            // The type number alone does not prove the class. A record of type 16 that is no
            // TimerActionData gives null here, which ends the loop instead of reading a field it
            // lacks.
            inner = timer != nullptr ? timer->action.get() : nullptr;
        }
        if (inner != nullptr && inner->type == kExitAction) {
            return true;
        }
    }
    return false;
}

// The record's class is asked first because it holds the cells, delay or count to be worded; the
// trigger's number decides only for numbered records and the plain floor start.
std::string TriggerWords(const TriggerData& trigger) {
    if (const auto* cell = dynamic_cast<const PositionTriggerData*>(&trigger)) {
        return "a unit is on cell " + PointText(cell->gridPosition);
    }
    if (const auto* timer = dynamic_cast<const TimerTriggerData*>(&trigger)) {
        return Seconds(timer->delay) + " have passed since the start";
    }
    if (const auto* area = dynamic_cast<const AreaTriggerData*>(&trigger)) {
        return "a unit is on one of the cells " + PositionsText(area->grids);
    }
    if (const auto* arrival = dynamic_cast<const MultiArrivalPositionTrigger*>(&trigger)) {
        return PlayersAre(arrival->requiredCount) + " on cell " + PointText(arrival->gridPosition) +
               " at once";
    }
    if (const auto* arrival = dynamic_cast<const MultiArrivalAreaTrigger*>(&trigger)) {
        return PlayersAre(arrival->requiredCount) + " on the cells " + PointsText(arrival->grids) +
               " at once";
    }
    // A number whose kind has no phrase is not answered here, so it still reaches the general
    // wording at the end.
    if (const auto* numbered = dynamic_cast<const NumberTriggerData*>(&trigger)) {
        const std::string words =
            Filled(TriggerPhrases(), trigger.triggerID, std::to_string(numbered->number), "");
        if (!words.empty()) {
            return words;
        }
    }
    if (trigger.triggerID == 1) {
        return "the floor starts";
    }
    return "trigger kind " + std::to_string(trigger.triggerID);
}

// The largest 32-bit value stands for no limit. Other counts are written out, zero included as "0
// times".
std::string FiringsWords(uint32_t count) {
    if (count == 0xFFFFFFFF) {
        return "any number of times";
    }
    if (count == 1) {
        return "once";
    }
    return std::to_string(count) + " times";
}

// Gives the cells that TriggerWords names, as areas. Triggers that do not depend on a place, such
// as timers, give an empty list.
CellAreas TriggerCells(const TriggerData& trigger) {
    const auto areas = [](const auto& cells) {
        CellAreas list;
        for (const GeometryLib::Point& cell : cells) {
            // Both corners of an area belong to it, so a single cell has the same corner twice.
            list.push_back({cell.x, cell.y, cell.x, cell.y});
        }
        return list;
    };
    if (const auto* cell = dynamic_cast<const PositionTriggerData*>(&trigger)) {
        // Wrapped in a set of one so that a single cell goes through the same conversion as an
        // area.
        return areas(PointSet{cell->gridPosition});
    }
    if (const auto* area = dynamic_cast<const AreaTriggerData*>(&trigger)) {
        return areas(area->grids);
    }
    if (const auto* arrival = dynamic_cast<const MultiArrivalPositionTrigger*>(&trigger)) {
        return areas(PointSet{arrival->gridPosition});
    }
    if (const auto* arrival = dynamic_cast<const MultiArrivalAreaTrigger*>(&trigger)) {
        return areas(arrival->grids);
    }
    return {};
}

} // namespace Zaro
