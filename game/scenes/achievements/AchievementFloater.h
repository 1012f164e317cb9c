#pragma once

#include "core/level/elements/MapElementID.h"
#include "engine/nodes/Node.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Scena {
class DrawNode;
class Label;
class Sprite;
} // namespace Scena

// One achievement of a plaque's group: the achievement service's name, its picture and its
// caption.
struct AchFrameProp {
    std::string name;
    std::string frame;
    std::string caption;
};

// Each achievement plaque kind: the group's title and its achievements, lowest first.
extern const std::unordered_map<Zaro::MapElementID,
                                std::pair<std::string, std::vector<AchFrameProp>>>& g_achToFrameMap;

// The trophy over an achievement plaque: the picture of the best achievement of the plaque's
// group that the player has earned (or the unknown trophy), bobbing and turning over above a
// breathing shadow; switched on, it grows and shows its caption. Picture and caption are
// chosen once, when it is made. Main thread only.
class AchievementFloater : public Scena::Node {
public:
    static AchievementFloater* create(Zaro::MapElementID kind);
    using Scena::Node::init;
    bool init(Zaro::MapElementID kind);
    const char* getTypeName() const override { return "AchievementFloater"; }

    void Play();
    void ShowData();
    void HideData();

    Scena::Sprite* GetTrophy() const { return m_sprite; }
    Scena::Label* GetCaption() const { return m_label; }
    Scena::Node* GetContainer() const { return m_container; }
    const std::string& GetFrame() const { return m_frame; }

private:
    Zaro::MapElementID m_kind = 0;
    Scena::Sprite* m_sprite = nullptr;
    Scena::Label* m_label = nullptr;
    Scena::Node* m_container = nullptr;
    Scena::Vec2 m_basePosition;
    Scena::DrawNode* m_shadow = nullptr;
    std::string m_frame;
};
