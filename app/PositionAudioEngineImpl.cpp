/*
 * Plays sounds scaled by a node's distance from the listener and keeps that scale current while
 * effects play. A play call works out the factor, hands the clip to AudioEngineEx and, for
 * effects, records the id in m_playingEffects and on the node as its tag. Update then walks those
 * records, drops the ones whose node left the map and sets the volume of the rest.
 * m_clipsThisFrame, emptied by the same Update, lets several nodes asking for one clip share an
 * id. Music gets its factor once, when it starts, and is not followed.
 */
#include "app/PositionAudioEngineImpl.h"

#include "app/AudioEngineEx.h"
#include "engine/audio/AudioBackend.h"
#include "engine/nodes/Node.h"
#include "engine/scenes/Director.h"

#include <algorithm>

namespace {

constexpr float kDefaultMaximumDistance = 750.0f;
constexpr int32_t kInvalidId = Scena::AudioBackend::kInvalidId;

// Whether `child` is still one of `parent`'s children, by address alone: a node registered
// earlier may have been freed since.
bool HasChild(const Scena::Node& parent, const Scena::Node* child) {
    const std::vector<Scena::Node*>& children = parent.getChildren();
    return std::find(children.begin(), children.end(), child) != children.end();
}

} // namespace

std::unique_ptr<PositionAudioEngineImpl> PositionAudioEngineImpl::m_thisDefault;

PositionAudioEngineImpl& PositionAudioEngineImpl::GetDefault() {
    if (!m_thisDefault) {
        const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
        m_thisDefault = std::make_unique<PositionAudioEngineImpl>(
            kDefaultMaximumDistance, Scena::Vec2(visible.width / 2.0f, visible.height / 2.0f));
    }
    m_default = m_thisDefault.get();
    return *m_thisDefault;
}

PositionAudioEngineImpl::PositionAudioEngineImpl(float maximumDistance, const Scena::Vec2& listener)
    : m_maximumDistance(maximumDistance), m_listener(listener),
      m_fullVolumeRadius(maximumDistance * 0.5f) {}

std::optional<float> PositionAudioEngineImpl::GetFactor(const Scena::Node& node) const {
    const Scena::Node* parent = node.getParent();
    if (parent == nullptr) {
        return std::nullopt;
    }
    // A node's position is relative to its parent, so the parent converts it to world space, where
    // the listener is placed.
    const float distance = m_listener.distance(parent->convertToWorldSpace(node.getPosition()));
    if (distance < m_fullVolumeRadius) {
        return 1.0f;
    }
    if (distance < m_maximumDistance) {
        // With a maximum distance of 750 the radius is 375, so at distance 600 the factor is (750
        // - 600) / 375 = 0.4. Dividing by the radius gives 1 at its edge and 0 at the maximum only
        // because the radius is half the maximum; another ratio would make the volume jump.
        return (m_maximumDistance - distance) / m_fullVolumeRadius;
    }
    return std::nullopt;
}

std::optional<int32_t> PositionAudioEngineImpl::SharedClip(const Scena::Node& node,
                                                           const std::string& path) const {
    const auto clip = m_clipsThisFrame.find(path);
    if (clip == m_clipsThisFrame.end() || clip->second == kInvalidId) {
        return std::nullopt;
    }
    const auto playing = m_playingEffects.find(clip->second);
    // The recorded node may have been freed, so it is looked for by address before its position is
    // read below. The asking node must have a parent here, which PlayEffect has checked before it
    // calls.
    if (playing == m_playingEffects.end() || playing->second.parent != node.getParent() ||
        !HasChild(*node.getParent(), playing->second.node)) {
        return std::nullopt;
    }
    // Both nodes hang from the same parent, so their local positions can be compared without
    // conversion.
    if (playing->second.node->getPosition().distance(node.getPosition()) >= m_maximumDistance) {
        return std::nullopt;
    }
    return clip->second;
}

void PositionAudioEngineImpl::Follow(int32_t id, Scena::Node* node, bool loop) {
    // Overwrites an earlier record of the same id, which is how a shared sound moves on to the
    // node that asked last. The tag is the other half of the link: UpdateFollowedEffects drops an
    // id that no child of the map node carries.
    m_playingEffects[id] = PositionNodes{node->getParent(), node, loop};
    node->setTag(id);
}

int32_t PositionAudioEngineImpl::PlayEffect(Scena::Node* node, const std::string& path,
                                            float volume) {
    if (node == nullptr || node->getParent() == nullptr) {
        return kInvalidId;
    }
    // The sound that plays already follows the node that asked for it last.
    if (const std::optional<int32_t> shared = SharedClip(*node, path)) {
        Follow(*shared, node, false);
        return *shared;
    }
    // Out of range nothing starts, whether or not another node started the clip this frame.
    const std::optional<float> factor = GetFactor(*node);
    if (!factor) {
        return kInvalidId;
    }
    const int32_t id = AudioEngineEx::Get().PlayEffect(path, volume, *factor);
    if (id == kInvalidId) {
        return kInvalidId;
    }
    Follow(id, node, false);
    // An entry that is already there stays, so later requests in this frame are compared with the
    // clip's first play, even if a second one had to be started.
    m_clipsThisFrame.try_emplace(path, id);
    return id;
}

int32_t PositionAudioEngineImpl::PlayMusic(Scena::Node* node, const std::string& path,
                                           float volume) {
    const std::optional<float> factor = node != nullptr ? GetFactor(*node) : std::nullopt;
    return factor ? AudioEngineEx::Get().PlayMusic(path, volume, *factor) : kInvalidId;
}

int32_t PositionAudioEngineImpl::PlayMusicLoop(Scena::Node* node, const std::string& path,
                                               float volume) {
    const std::optional<float> factor = node != nullptr ? GetFactor(*node) : std::nullopt;
    return factor ? AudioEngineEx::Get().PlayMusicLoop(path, volume, *factor) : kInvalidId;
}

void PositionAudioEngineImpl::StopLoopOf(const Scena::Node& node) {
    // The tag may come from a one-shot effect or from code unrelated to sound, so the record must
    // also name this very node and be a loop before anything is stopped.
    const auto playing = m_playingEffects.find(node.getTag());
    if (playing == m_playingEffects.end() || playing->second.node != &node ||
        !playing->second.loop) {
        return;
    }
    AudioEngineEx::Get().StopEffect(playing->first);
    m_playingEffects.erase(playing);
}

int32_t PositionAudioEngineImpl::PlayEffectLoop(Scena::Node* node, const std::string& path,
                                                float volume) {
    if (node == nullptr || node->getParent() == nullptr) {
        return kInvalidId;
    }
    // Has to come before Follow, which overwrites the tag that leads to the old loop. The old loop
    // ends even when the new one then cannot start.
    StopLoopOf(*node);
    const int32_t id =
        AudioEngineEx::Get().PlayEffectLoop(path, volume, GetFactor(*node).value_or(0.0f));
    if (id == kInvalidId) {
        return kInvalidId;
    }
    Follow(id, node, true);
    return id;
}

void PositionAudioEngineImpl::Reset() {
    m_clipsThisFrame.clear();
    m_playingEffects.clear();
}

void PositionAudioEngineImpl::Update(float) {
    if (m_mapNode != nullptr) {
        UpdateFollowedEffects();
    }
    // Cleared with or without a map node, so a clip can be shared only between two calls of
    // Update.
    m_clipsThisFrame.clear();
}

void PositionAudioEngineImpl::UpdateFollowedEffects() {
    AudioEngineEx& audio = AudioEngineEx::Get();
    Scena::AudioBackend& backend = Scena::Audio::backend();
    // The header has no increment because erase already returns the next element; advancing again
    // would skip one.
    for (auto playing = m_playingEffects.begin(); playing != m_playingEffects.end();) {
        const int32_t id = playing->first;
        Scena::Node* node = playing->second.node;
        // The node is looked for among the map node's children before it is read, since it
        // may have been freed after it left the map.
        const bool stays = playing->second.parent == m_mapNode && audio.EffectExists(id) &&
                           m_mapNode->getChildByTag(id) != nullptr && HasChild(*m_mapNode, node);
        // A sound whose node had another parent than the map node is dropped here too and keeps
        // the volume it has.
        if (!stays) {
            playing = m_playingEffects.erase(playing);
            continue;
        }
        // A node out of range gets volume 0 instead of being dropped, so its sound comes back when
        // the node moves closer.
        const float factor = GetFactor(*node).value_or(0.0f);
        // Held to the back end's range, so that a volume above 1 is not set again each frame.
        const float wanted = std::clamp(
            audio.GetEffectBaseVolume(id) * factor * audio.GetGlobalEffectVolume(), 0.0f, 1.0f);
        // A base volume of 0.8, a factor of 0.5 and a global volume of 0.5 give 0.2; the back end
        // is called only when that differs from what it has.
        if (wanted != backend.getVolume(id)) {
            backend.setVolume(id, wanted);
        }
        ++playing;
    }
}
