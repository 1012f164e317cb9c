#pragma once

#include "engine/base/Color.h"
#include "engine/nodes/Sprite.h"

#include <string>

namespace Scena {
class Label;
}

// One player's badge in a race: the player's colour behind the picture, the rank beside it
// and the name below. A new rank pulses the badge about the scale it was last given.
class RaceRankHUD : public Scena::Sprite {
public:
    static RaceRankHUD* create(const std::string& spriteFrame);
    explicit RaceRankHUD(std::string spriteFrame) : m_spriteFrame(std::move(spriteFrame)) {}

    bool init() override;
    void setScale(float scale) override;
    using Scena::Sprite::setScale;

    void SetPlayerName(const std::string& name);
    // 0 is first: "1st", "2nd", "3rd", then "4th", "5th" ... ("11th" for 10).
    void SetRank(unsigned int rank);
    void SetPlayerColor(const Scena::Color3B& colour);
    void SetDeathCount(unsigned int) {}

    Scena::Label* GetRankLabel() const { return m_rankLabel; }
    Scena::Label* GetNameLabel() const { return m_nameLabel; }
    Scena::Sprite* GetBack() const { return m_back; }

private:
    void PlaceRankLabel();
    void PlaceNameLabel();

    std::string m_spriteFrame;
    float m_scale = 1.0f;
    Scena::Label* m_rankLabel = nullptr;
    Scena::Sprite* m_back = nullptr;
    Scena::Label* m_nameLabel = nullptr;
};
