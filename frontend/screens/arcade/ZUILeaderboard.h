#pragma once

#include "app/services/LeaderboardRecords.h"
#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scena {
class DrawNode;
class Label;
} // namespace Scena

// The arcade panel's score table: the "Player" and "Score" headings and under them one row per
// entry, rank and name on the left and the score on the right, ranks 1 to 3 in gold, silver
// and bronze. Drawn centred on its position; rows stack by their labels' heights from the
// headings down, and each call of SetLeaderboardEntries starts again there, over what is shown.
// Main thread only.
class ZUILeaderboard : public Scena::Node {
public:
    static constexpr float kRowHeight = 21.0f;
    static constexpr float kHeadingsHeight = 25.0f;

    static ZUILeaderboard* create(int rows, float width);
    ZUILeaderboard() = default;
    using Scena::Node::init;
    bool init(int rows, float width);
    const char* getTypeName() const override { return "ZUILeaderboard"; }

    // In the order given; nothing is removed.
    void SetLeaderboardEntries(const std::vector<ThirdParty::LeaderboardEntry>& entries);
    void Clear();
    // Rows added from now on whose player has this name pulse.
    void SetHighlightPlayer(const std::string& name) { m_highlightName = name; }
    // A solid dark rectangle of the size, centred; the list does not add it.
    static Scena::DrawNode* CreateBackRect(const Scena::Size& size);

    static Scena::Color4B ColourOfRank(uint32_t rank);
    Scena::Label* GetPlayerHeading() const { return m_playerHeading; }
    Scena::Label* GetScoreHeading() const { return m_scoreHeading; }
    const std::vector<Scena::Node*>& GetRowLabels() const { return m_rowLabels; }
    float GetNameColumnX() const { return m_nameColumnX; }
    float GetScoreColumnX() const { return m_scoreColumnX; }
    float GetRowsTop() const { return m_rowsTop; }

private:
    int32_t m_rowCount = 0;
    float m_width = 0.0f;
    float m_nameColumnX = 0.0f;
    float m_scoreColumnX = 0.0f;
    float m_rowsTop = 0.0f;
    std::string m_highlightName;
    std::vector<Scena::Node*> m_rowLabels;
    Scena::Label* m_playerHeading = nullptr;
    Scena::Label* m_scoreHeading = nullptr;
};
