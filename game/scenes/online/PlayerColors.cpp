/*
 * Keeps one table of colours and maps a client id onto it by remainder, so the same id gets the
 * same colour wherever it is asked for.
 */
#include "game/scenes/online/PlayerColors.h"

#include <initializer_list>

std::vector<Scena::Color4B> g_playerColor;

void FillPlayerColors() {
    // Without this a second fill would lengthen the table and change the remainder that picks a
    // player's colour.
    g_playerColor.clear();
    g_playerColor.push_back({0, 0, 0, 100});
    const auto addGroup = [](uint8_t level) {
        g_playerColor.push_back({level, 0, 0, 255});
        g_playerColor.push_back({0, level, 0, 255});
        g_playerColor.push_back({0, 0, level, 255});
        g_playerColor.push_back({level, level, 0, 255});
        g_playerColor.push_back({level, 0, level, 255});
        g_playerColor.push_back({0, level, level, 255});
    };
    addGroup(255);
    for (uint8_t level : std::initializer_list<uint8_t>{128, 192, 64, 32, 96, 160, 224}) {
        addGroup(level);
        g_playerColor.push_back({level, level, level, 255});
    }
}

Scena::Color3B GetPlayerColor(uint32_t clientId) {
    if (g_playerColor.empty()) {
        FillPlayerColors();
    }
    // Id 57 gives 57 % 56 = 1, the pure red.
    const Scena::Color4B& colour = g_playerColor[clientId % g_playerColor.size()];
    return {colour.r, colour.g, colour.b};
}
