#pragma once

#include "core/session/local/SinglePlayerZaro.h"

#include <vector>

namespace Zaro::Testing {

// The local single-player session, noting what a scene asked of it: the commands asked for
// the next tick, the notifier it was given and the frames it ran.
class RecordingSession : public SinglePlayerZaro {
public:
    using SinglePlayerZaro::SinglePlayerZaro;

    void Update(float seconds) override {
        ++frames;
        SinglePlayerZaro::Update(seconds);
    }
    void SetNextUpdateRequestID(CommandID id) override {
        requests.push_back(id);
        SinglePlayerZaro::SetNextUpdateRequestID(id);
    }
    void SetZaroGameNotifier(ZaroGameNotifier* given) override {
        notifier = given;
        SinglePlayerZaro::SetZaroGameNotifier(given);
    }

    std::vector<CommandID> requests;
    ZaroGameNotifier* notifier = nullptr;
    int frames = 0;
};

} // namespace Zaro::Testing
