#pragma once

#include "engine/nodes/Sprite.h"

#include <string>

namespace Scena {
class FiniteTimeAction;
}

// The picture of an automatic door, whatever the story phase draws it as. Main thread only.
class AutomaticDoorInterface : public Scena::Sprite {
public:
    virtual void Open() = 0;
    virtual void Close() = 0;
    // Stops the moving parts where they are.
    virtual void StopAllActions() = 0;
};

// Sliding double doors of phases 1 and 2: both leaves part sideways in 0.2 s.
class AutomaticDoorP1P2 : public AutomaticDoorInterface {
public:
    // Phase 2 draws its own leaves; any other phase the big door's.
    static AutomaticDoorP1P2* create(int phase);
    ~AutomaticDoorP1P2() override;
    using Sprite::init;
    bool init(int phase);

    void Open() override;
    void Close() override;
    void StopAllActions() override;

    const std::string& GetLeftFrameName() const { return m_leftName; }
    const std::string& GetRightFrameName() const { return m_rightName; }
    Scena::Sprite* GetLeft() const { return m_left; }
    Scena::Sprite* GetRight() const { return m_right; }
    Scena::Vec2 GetLeftClosed() const { return m_leftClosed; }
    Scena::Vec2 GetLeftOpen() const { return m_leftOpen; }
    Scena::Vec2 GetRightClosed() const { return m_rightClosed; }
    Scena::Vec2 GetRightOpen() const { return m_rightOpen; }

private:
    void SetDoorFrameName();

    Scena::Sprite* m_left = nullptr;
    Scena::Sprite* m_right = nullptr;
    Scena::Vec2 m_leftClosed, m_leftOpen, m_rightClosed, m_rightOpen;
    Scena::FiniteTimeAction* m_leftOpenMove = nullptr;
    Scena::FiniteTimeAction* m_rightOpenMove = nullptr;
    Scena::FiniteTimeAction* m_leftCloseMove = nullptr;
    Scena::FiniteTimeAction* m_rightCloseMove = nullptr;
    int m_phase = 1;
    std::string m_leftName;
    std::string m_rightName;
};

// The phase-3 door: one leaf slides away in 0.2 s, the other stays.
class AutomaticDoorP3 : public AutomaticDoorInterface {
public:
    static AutomaticDoorP3* create();
    ~AutomaticDoorP3() override;
    bool init() override;

    void Open() override;
    void Close() override;
    void StopAllActions() override;

    Scena::Sprite* GetRight() const { return m_right; }
    Scena::Vec2 GetRightClosed() const { return m_rightClosed; }
    Scena::Vec2 GetRightOpen() const { return m_rightOpen; }

private:
    Scena::Sprite* m_left = nullptr;
    Scena::Sprite* m_right = nullptr;
    Scena::Vec2 m_rightClosed, m_rightOpen;
    Scena::FiniteTimeAction* m_openMove = nullptr;
    Scena::FiniteTimeAction* m_closeMove = nullptr;
};

// The phase-4 door: a shutter rises inside its frame in 0.3 s.
class AutomaticDoorP4 : public AutomaticDoorInterface {
public:
    static AutomaticDoorP4* create();
    ~AutomaticDoorP4() override;
    bool init() override;

    void Open() override;
    void Close() override;
    void StopAllActions() override;

    Scena::Sprite* GetShutter() const { return m_shutter; }
    Scena::Vec2 GetShutterClosed() const { return m_closed; }
    Scena::Vec2 GetShutterOpen() const { return m_open; }

private:
    Scena::Sprite* m_shutter = nullptr;
    Scena::Vec2 m_closed, m_open;
    Scena::FiniteTimeAction* m_openMove = nullptr;
    Scena::FiniteTimeAction* m_closeMove = nullptr;
};
