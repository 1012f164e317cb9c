#pragma once

#include "core/session/ScoreInterpolator.h"
#include "core/session/ZaroClientInterface.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/geometry/FPoint.h"

#include <cstdint>

namespace Zaro::testing {

// A game client as the achievements see one: the local player's unit among others, and the
// scores as if received from the server.
class FakeZaroClient : public ZaroClientInterface {
public:
    explicit FakeZaroClient(uint32_t clientId) : m_clientId(clientId) { m_units.Create(clientId); }

    uint32_t GetClientID() const override { return m_clientId; }
    SteerableUnitManager& GetSteerableUnitManager() override { return m_units; }
    ScoreInterpolator& GetScoreInterpolator() override { return m_scores; }

    void Place(uint32_t clientId, GeometryLib::FPoint at) {
        m_units.Create(clientId);
        m_units.GetUnit(clientId).steerable.SetPosition(at);
    }
    void SetDeaths(uint32_t clientId, uint32_t deaths) {
        m_scores.GetScore(clientId).deathCount = deaths;
    }

private:
    uint32_t m_clientId;
    SteerableUnitManager m_units;
    ScoreInterpolator m_scores;
};

} // namespace Zaro::testing
