#pragma once

#include "engine/nodes/Sprite.h"

#include <functional>

namespace Scena {
class EventListenerTouchOneByOne;
} // namespace Scena

// The small cutscene icon beside a floor whose intermission can be replayed: a touch begun on
// it reports its release wherever it ends. Its fixed priority 1 puts it before the floor
// buttons. Main thread only.
class ZUICutsceneButton : public Scena::Sprite {
public:
    static constexpr int kTouchPriority = 1;

    static ZUICutsceneButton* create();
    ~ZUICutsceneButton() override;
    using Scena::Sprite::init;
    bool init() override;
    const char* getTypeName() const override { return "ZUICutsceneButton"; }

    void SetCallback(std::function<void()> callback) { m_callback = std::move(callback); }
    bool OnTouchBegan(const Scena::Vec2& location) const;

private:
    std::function<void()> m_callback;
    Scena::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
