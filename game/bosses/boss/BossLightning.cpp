/*
 * Lays copies of a bolt picture side by side to cover a length and makes them flicker. init
 * measures one frame to find how many segments are needed and places them; Play then gives each
 * segment an endless animation of its own, and Stop ends it.
 */
#include "game/bosses/boss/BossLightning.h"

#include "engine/actions/CompositeActions.h"
#include "game/bosses/boss/BossActions.h"

#include <algorithm>
#include <cmath>
#include <random>

using namespace Scena;

namespace {

const std::vector<std::string>& BoltFrames() {
    static const std::vector<std::string> names = BossActions::Numbered("lightning_0", 1, 6);
    return names;
}

// The flicker's order is drawn from the system's entropy, apart from the game's own random
// numbers, which the server's thread shares.
int RandomFrameIndex() {
    static std::random_device device("/dev/urandom");
    // The bounds are indexes into the six names of BoltFrames and must change with their number.
    static std::uniform_int_distribution<int> pick(0, 5);
    return pick(device);
}

} // namespace

BossLightning* BossLightning::create(int length) { return createObject<BossLightning>(length); }

bool BossLightning::init(int length) {
    if (!Sprite::init()) {
        return false;
    }
    Sprite* probe = Sprite::createWithSpriteFrameName(BoltFrames().front());
    if (probe == nullptr) {
        return false;
    }
    const Size segment = probe->getContentSize();
    // Half a segment is added before rounding up. With a width of 100, length 260 gives n = 3.1,
    // so four segments and a content width of 310; length 0, or a negative one, still gives one
    // segment.
    const float n = static_cast<float>(std::max(length, 0)) / segment.width + 0.5f;
    const int count = std::min(static_cast<int>(std::ceil(n)), kMaxSegments);
    for (int i = 0; i < count; ++i) {
        Sprite* piece = Sprite::createWithSpriteFrameName(BoltFrames().front());
        piece->setPosition(segment.width / 2.0f + static_cast<float>(i) * segment.width,
                           segment.height / 2.0f);
        addChild(piece);
        m_segments.push_back(piece);
    }
    setContentSize(Size{n * segment.width, segment.height});
    return true;
}

void BossLightning::Play() {
    for (Sprite* segment : m_segments) {
        // Six independent draws, so a frame may come up twice. The order is drawn once per Play
        // and then repeats every 6/24 = 0.25 s.
        std::vector<std::string> frames;
        for (int i = 0; i < 6; ++i) {
            frames.push_back(BoltFrames()[static_cast<std::size_t>(RandomFrameIndex())]);
        }
        segment->runAction(RepeatForever::create(BossActions::Frames(frames, 1.0f / 24.0f)));
    }
}

void BossLightning::Stop() {
    // The segments stay in place and visible; hiding the bolt is left to the caller.
    for (Sprite* segment : m_segments) {
        segment->stopAllActions();
    }
}
