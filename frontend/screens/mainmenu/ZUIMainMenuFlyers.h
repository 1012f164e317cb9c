#pragma once

#include "engine/nodes/Node.h"

#include <string>
#include <utility>
#include <vector>

// Faint pictures of the game's characters and props that drift, turning, from the right edge
// of the 2560 x 1440 design field to its left edge. Spawning starts with the first Play and
// goes on at random intervals. Random draws come from Zavediduver::EasyRandom. Main thread
// only.
class ZUIMainMenuFlyers : public Scena::Node {
public:
    // Design field the flyers cross, in the node's own units.
    static constexpr float kFieldWidth = 2560.0f;
    static constexpr float kFieldHeight = 1440.0f;
    static constexpr uint8_t kFlyerOpacity = 50;
    static constexpr float kShortestFlight = 6.0f;
    static constexpr float kLongestFlight = 12.0f;

    // (sprite frame, scale); a frame listed twice flies twice as often.
    static const std::vector<std::pair<std::string, float>> m_spriteNamesScales;

    static ZUIMainMenuFlyers* create();
    const char* getTypeName() const override { return "ZUIMainMenuFlyers"; }

    // Starts or restarts spawning, the next one after a random interval in [minimum, maximum)
    // seconds from now.
    void Play(float minimum, float maximum);
    void update(float dt) override;
    void CreateRandomFlyingSprite();

    float GetElapsed() const { return m_elapsed; }
    float GetNext() const { return m_next; }
    float GetMinimumInterval() const { return m_minimumInterval; }
    float GetMaximumInterval() const { return m_maximumInterval; }

private:
    float m_elapsed = 0.0f;
    float m_next = 0.0f;
    float m_minimumInterval = 0.0f;
    float m_maximumInterval = 0.0f;
};
