#pragma once

#include "engine/nodes/Node.h"

#include <cstdint>

namespace Scena {
class EventListenerTouchOneByOne;
class Sprite;
} // namespace Scena
namespace Zaro {
class LevelStatus;
} // namespace Zaro

// The small medal bar under a floor's button in the level select: the death-count medal of
// the floor's best result alone while the challenge modes are locked (the single form), or a
// box of three (time attack, death count, timer) once they are unlocked (the multi form). A
// touch that begins and ends on the bar opens the floor's records in a popup. It reads the
// floor's status, held by the progression record, each time it builds or opens something.
// Its owner calls one of the two setups after `create`. Main thread only.
class ZUIMedalBar : public Scena::Node {
public:
    // The status must outlive the bar; null for a missing status.
    static ZUIMedalBar* create(uint32_t floor, const Zaro::LevelStatus* status);
    ~ZUIMedalBar() override;

    using Scena::Node::init;
    bool init(uint32_t floor, const Zaro::LevelStatus* status);
    const char* getTypeName() const override { return "ZUIMedalBar"; }
    void onExit() override;

    void SetupMultiMedal();
    void SetupSingleMedal();
    void SetupDeathCountMedal();
    void SetupTimerMedal();
    void SetupTimeAttackMedal();
    void SetupMedals();
    void AddEvent();
    void SetLit();
    void SetNormal();

    Scena::Sprite* GetBox() const { return m_box; }
    Scena::Sprite* GetDeathCountMedal() const { return m_deathCountMedal; }
    Scena::Sprite* GetTimeAttackMedal() const { return m_timeAttackMedal; }
    Scena::Sprite* GetTimerMedal() const { return m_timerMedal; }

private:
    bool OnTouchBegan(const Scena::Vec2& location) const;
    void OnTouchEnded(const Scena::Vec2& location);
    bool Covers(const Scena::Vec2& location) const;
    void RemoveEvent();

    uint32_t m_floor = 0;
    const Zaro::LevelStatus* m_status = nullptr;
    Scena::Sprite* m_box = nullptr;
    Scena::Sprite* m_boxShadow = nullptr;
    Scena::Sprite* m_boxOutline = nullptr;
    Scena::Sprite* m_deathCountMedal = nullptr;
    // Only the multi form has it.
    Scena::Sprite* m_timeAttackMedal = nullptr;
    Scena::Sprite* m_timerMedal = nullptr;
    // Held by the bar as well: a listener of fixed priority is tied to no node.
    Scena::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
