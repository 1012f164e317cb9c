#pragma once

#include "engine/nodes/Node.h"

namespace Scena {
class FiniteTimeAction;
class Sprite;
} // namespace Scena

class NewPARTKivo2D;
class PeopleJar;

// The endings' jar machine: 36 people jars in four rows on a floor of phase-4 tiles, PART
// running between the rows and the boss arm carrying one more jar across while the floor
// scrolls. Built at once from the sheets loaded at start; fades as a whole. Main thread
// only.
class CutsceneEndingPartJars : public Scena::Node {
public:
    static CutsceneEndingPartJars* create();
    bool init() override;
    const char* getTypeName() const override { return "CutsceneEndingPartJars"; }

    void SetupTiles();
    void SetupPART();
    void SetupJars();
    void SetupArm();
    PeopleJar* CreateJar(const Scena::Vec2& position, int z);
    // The arm's jar holds Vivav instead of Viz.
    void SetVivav();
    // 9 s.
    Scena::FiniteTimeAction* Play();

    Scena::Node* GetContainer() const { return m_container; }
    NewPARTKivo2D* GetPART() const { return m_part; }
    Scena::Sprite* GetArm() const { return m_arm; }
    PeopleJar* GetArmJar() const { return m_armJar; }

private:
    Scena::Node* m_container = nullptr;
    NewPARTKivo2D* m_part = nullptr;
    Scena::Sprite* m_arm = nullptr;
    PeopleJar* m_armJar = nullptr;
};
