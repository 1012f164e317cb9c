#pragma once

#include "online/KivoClientGameLoader.h"
#include "online/SessionedZaroClientDisconnectHandler.h"

#include <memory>
#include <string>
#include <vector>

// The online game loader of story sessions: each floor's client reports a lost connection to
// the loader's own handler, which returns the floor's scene to the session's menu.
class KivoSessionClientGameLoader : public KivoClientGameLoader {
public:
    // The clients it configured stop reporting to its handler, which goes with it.
    ~KivoSessionClientGameLoader() override;

    // The story-floor scene for the map.
    void CreateInGameScene(const std::string& mapName) override;

private:
    SessionedZaroClientDisconnectHandler m_disconnectHandler;
    struct Reporting {
        NetworkedZaroClient* client;
        std::weak_ptr<const void> life;
    };
    // The clients told to report here that may still exist (their scenes own them).
    std::vector<Reporting> m_reporting;
};
