#pragma once

namespace Zaro {

// What the map-state generator reads of a world's dialogue tracking: whether a dialogue
// plays, and the number of the one played last (-1 before any).
class DialogStateSource {
public:
    virtual ~DialogStateSource() = default;
    virtual bool IsDialogPlaying() const = 0;
    virtual int GetLastPlayedDialogNumber() const = 0;
};

} // namespace Zaro
