/*
 * Points each new floor's client at the loader's handler and remembers it, so that the destructor
 * can detach the handler from clients that still exist.
 */
#include "online/KivoSessionClientGameLoader.h"

#include "online/NetworkedZaroClient.h"

KivoSessionClientGameLoader::~KivoSessionClientGameLoader() {
    for (const Reporting& reporting : m_reporting) {
        // An expired handle means the client is gone and its pointer must not be followed.
        if (!reporting.life.expired()) {
            reporting.client->SetDisconnectHandler(nullptr);
        }
    }
}

void KivoSessionClientGameLoader::CreateInGameScene(const std::string& mapName) {
    if (m_client != nullptr) {
        // This has to come before the scene is created, since the scene takes the client over.
        m_client->SetDisconnectHandler(&m_disconnectHandler);
        std::erase_if(m_reporting,
                      [](const Reporting& reporting) { return reporting.life.expired(); });
        m_reporting.push_back({m_client.get(), m_client->GetLifeHandle()});
    }
    CreateScene(OnlinePlayScene::Kind::Sessioned, mapName);
}
