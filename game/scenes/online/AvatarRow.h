#pragma once

#include "engine/nodes/Node.h"
#include "engine/scenes/Director.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The players' avatars of an online HUD along the top edge, from the top right corner
// leftwards in the order they were added, 40 points apart. How wide the avatar to the right
// counts differs between the HUDs: its unscaled content width, or its bounding box.
template <typename Avatar> class AvatarRow {
public:
    enum class Spacing { ContentWidth, BoundingBox };

    explicit AvatarRow(Spacing spacing) : m_spacing(spacing) {}

    // Places the avatar after the last one and appends it; it is already a child of the HUD.
    void Append(uint32_t clientId, Avatar* avatar) {
        Place(avatar, m_last);
        m_last = avatar;
        m_byClient[clientId] = avatar;
        m_row.push_back(avatar);
    }

    // Removes the avatar from the HUD (with clean-up) and closes the gap; false when the
    // player had none.
    bool Remove(uint32_t clientId) {
        const auto found = m_byClient.find(clientId);
        if (found == m_byClient.end()) {
            return false;
        }
        Avatar* avatar = found->second;
        m_row.erase(std::remove(m_row.begin(), m_row.end(), avatar), m_row.end());
        m_byClient.erase(found);
        if (m_last == avatar) {
            m_last = nullptr;
        }
        avatar->removeFromParentAndCleanup(true);
        Refresh();
        return true;
    }

    // Lays the whole row out again, for a new screen size or a gap.
    void Refresh() {
        Avatar* previous = nullptr;
        for (Avatar* avatar : m_row) {
            Place(avatar, previous);
            previous = avatar;
        }
        if (previous != nullptr) {
            m_last = previous;
        }
    }

    // Null when the player has none.
    Avatar* Get(uint32_t clientId) const {
        const auto found = m_byClient.find(clientId);
        return found == m_byClient.end() ? nullptr : found->second;
    }
    const std::vector<Avatar*>& GetRow() const { return m_row; }
    void ForgetLastWhenEmpty() {
        if (m_row.empty()) {
            m_last = nullptr;
        }
    }

private:
    void Place(Avatar* avatar, Avatar* previous) const {
        const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
        const float width = avatar->getBoundingBox().size.width;
        if (previous == nullptr) {
            avatar->setPosition({visible.width - 70.0f, visible.height - width / 2.0f - 20.0f});
            return;
        }
        const float previousWidth = m_spacing == Spacing::ContentWidth
                                        ? previous->getContentSize().width
                                        : previous->getBoundingBox().size.width;
        avatar->setPosition(
            {previous->getPosition().x - (previousWidth / 2.0f + width / 2.0f + 40.0f),
             previous->getPosition().y});
    }

    Spacing m_spacing;
    Avatar* m_last = nullptr;
    std::unordered_map<uint32_t, Avatar*> m_byClient;
    std::vector<Avatar*> m_row;
};
