#pragma once

#include "engine/base/Geometry.h"
#include "engine/nodes/Sprite.h"

#include <string>

namespace Scena {
class SpriteFrame;
} // namespace Scena

// A trophy with a big and a small picture, which grows into view with a caption, shrinks to
// a corner, or bounces in and flies away. Main thread only.
class TrophyKivo2D : public Scena::Sprite {
public:
    static constexpr float kCaptionFontSize = 50.0f;
    static constexpr float kCaptionY = -15.0f;

    static TrophyKivo2D* create(const std::string& bigFrame, const std::string& smallFrame);
    ~TrophyKivo2D() override;
    using Scena::Sprite::init;
    bool init(const std::string& bigFrame, const std::string& smallFrame);
    const char* getTypeName() const override { return "TrophyKivo2D"; }

    void SetToBig();
    void SetToSmall();
    void PlayShowBigVersionAnimation(const Scena::Vec2& position, const std::string& message);
    void PlayShowSmallVersionAnimation(const Scena::Vec2& position, float scale);
    void PlayAquiredElevatorAnim(const Scena::Vec2& position);
    void CreateMessage(const std::string& text);

    const std::string& GetBigFrameName() const { return m_bigFrameName; }
    const std::string& GetSmallFrameName() const { return m_smallFrameName; }

private:
    std::string m_bigFrameName;
    std::string m_smallFrameName;
    Scena::SpriteFrame* m_smallFrame = nullptr;
    Scena::SpriteFrame* m_bigFrame = nullptr;
};
