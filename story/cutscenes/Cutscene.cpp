/*
 * Runs the frame around a cutscene: it polls the derived scene for loading, hands over to its
 * chain, and ends through the stored action. `init` shows the loading text, listens for keys and
 * touches and starts the updates; `update` then asks `IsLoaded` each time. The chain's end and the
 * second press both go through `RunEndAction`, where `m_ended` decides which comes first.
 * `LayoutParts` and `DrawBlackBars` use the same bar height, so the parts stand on the lower bar.
 */
#include "story/cutscenes/Cutscene.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/input/Input.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Director.h"
#include "ui/layout/RLM.h"

namespace {

constexpr const char* kFont = "fonts/riffic.ttf";
constexpr int kBarsZOrder = 10;

Scena::Action* PulseForever(float up, float down, float seconds) {
    // The scales are absolute, so the 0.4 a label is given beforehand is just where its first
    // pulse starts.
    return Scena::RepeatForever::create(Scena::Sequence::create(
        {Scena::ScaleTo::create(seconds, up), Scena::ScaleTo::create(seconds, down)}));
}

} // namespace

Cutscene::~Cutscene() {
    // Matches the registration at the end of `init`; without it the layout list would keep a
    // pointer to a destroyed scene.
    RLM::RemoveLayoutable(this);
}

bool Cutscene::init() {
    if (!Scene::init()) {
        return false;
    }
    Scena::Director& director = Scena::Director::getInstance();
    const Scena::Vec2 origin = director.getVisibleOrigin();
    const Scena::Size visible = director.getVisibleSize();
    m_loadingLabel = Scena::Label::createWithTTF("Loading", kFont, 100);
    if (m_loadingLabel != nullptr) {
        m_loadingLabel->setScale(0.4f);
        m_loadingLabel->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
        addChild(m_loadingLabel);
        m_loadingLabel->runAction(PulseForever(1.1f, 0.9f, 0.1f));
    }
    m_keyListener = Scena::EventListenerKeyboard::create();
    if (m_keyListener != nullptr) {
        m_keyListener->onKeyPressed = [this](Scena::KeyCode) { ConfirmInput(); };
        getEventDispatcher().addEventListenerWithSceneGraphPriority(m_keyListener, this);
    }
    m_touchListener = Scena::EventListenerTouchOneByOne::create();
    if (m_touchListener != nullptr) {
        // Keys and touches share one count, so a key press followed by a touch skips as well.
        m_touchListener->onTouchBegan = [this](Scena::Touch*) {
            ConfirmInput();
            return true;
        };
        getEventDispatcher().addEventListenerWithSceneGraphPriority(m_touchListener, this);
    }
    scheduleUpdate();
    m_bars = Scena::DrawNode::create(2.0f);
    if (m_bars != nullptr) {
        addChild(m_bars, kBarsZOrder);
    }
    RLM::AddLayoutable(this);
    return true;
}

void Cutscene::update(float) {
    if (!IsLoaded()) {
        return;
    }
    RemoveLoading();
    // Nothing here stops the updates, so this is reached on every one while the scene is loaded;
    // an override has to cope with repeated calls or unschedule the update once its chain runs.
    CreateAndPlayFullScene();
}

void Cutscene::Play(const std::function<void()>& end) {
    // Asked for again so that updates run from here on even if they were stopped after `init`.
    scheduleUpdate();
    m_played = true;
    m_endAction = end;
}

void Cutscene::ConfirmInput() {
    if (m_ended) {
        return;
    }
    if (m_presses == 0) {
        // Counted before the prompt is made, so if the label can't be created the next press still
        // skips.
        m_presses = 1;
        m_skipPrompt = Scena::Label::createWithTTF("Anykey to skip", kFont, 20);
        if (m_skipPrompt == nullptr) {
            return;
        }
        const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
        const Scena::Size unscaled = m_skipPrompt->getContentSize();
        m_skipPrompt->setScale(0.4f);
        // Measured at full size, since the pulse soon brings the label close to scale 1. A 150 x
        // 24 label on a 1920-wide screen is centred at (1835, 22), 10 from both edges.
        m_skipPrompt->setPosition(visible.width - 10.0f - unscaled.width / 2,
                                  unscaled.height / 2 + 10.0f);
        m_skipPrompt->setGlobalZOrder(1.0f);
        addChild(m_skipPrompt);
        m_skipPrompt->runAction(PulseForever(0.9f, 1.0f, 0.3f));
        return;
    }
    Skip();
}

void Cutscene::Skip() {
    // This stops the scene's own actions, not those its children run, so a chain has to run on the
    // scene to be cut short here. The end action comes last because it replaces the scene.
    stopAllActions();
    if (m_skipPrompt != nullptr) {
        m_skipPrompt->removeFromParentAndCleanup(true);
        m_skipPrompt = nullptr;
    }
    RunEndAction();
}

void Cutscene::RunEndAction() {
    if (m_ended || !m_endAction) {
        return;
    }
    // Set before the call, so a skip or chain step reached from inside the end action does
    // nothing.
    m_ended = true;
    // The end action replaces this scene; a copy keeps it alive while it runs.
    const std::function<void()> end = m_endAction;
    end();
}

void Cutscene::RemoveLoading() {
    if (m_loadingLabel == nullptr) {
        return;
    }
    m_loadingLabel->stopAllActions();
    m_loadingLabel->runAction(
        Scena::Sequence::create({Scena::FadeOut::create(0.2f), Scena::RemoveSelf::create()}));
    // The label lives on until its fade ends and it removes itself; forgetting it now keeps the
    // next update from restarting the fade.
    m_loadingLabel = nullptr;
}

void Cutscene::DrawBlackBars() {
    if (m_bars == nullptr) {
        return;
    }
    // Cleared before the early return, so a new layout doesn't pile up rectangles and a screen
    // without bars loses the old ones.
    m_bars->clear();
    const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
    // Half of the height the scaled picture leaves free: a ratio of 0.75 on a height of 1440 gives
    // bars of 180.
    const float bar = (1.0f - RLM::GetStandardScaleRatio(1.0f)) * visible.height * 0.5f;
    // A screen as wide as the design ratio or wider has no bars.
    if (bar <= 0.0f) {
        return;
    }
    const Scena::Color4F black{0.0f, 0.0f, 0.0f, 1.0f};
    m_bars->drawSolidRect(Scena::Vec2(0.0f, 0.0f), Scena::Vec2(visible.width, bar), black);
    m_bars->drawSolidRect(Scena::Vec2(0.0f, visible.height - bar),
                          Scena::Vec2(visible.width, visible.height), black);
}

void Cutscene::LayoutParts(std::initializer_list<Scena::Node*> parts) {
    const float scale = RLM::GetStandardAssetScale();
    const Scena::Size visible = Scena::Director::getInstance().getVisibleSize();
    // Centres the design width on a wider screen: with a design width of 2560 and 2960 visible,
    // the parts start at 200.
    const float x = RLM::IsScreenWiderThanDesignRatio()
                        ? (visible.width - RLM::GetDesignResolution().width) * 0.5f
                        : 0.0f;
    const bool narrower = RLM::GetScreenRatio() < RLM::GetScreenDesignRatio();
    const float y =
        narrower ? (1.0f - RLM::GetStandardScaleRatio(1.0f)) * visible.height * 0.5f : 0.0f;
    for (Scena::Node* part : parts) {
        if (part != nullptr) {
            part->setScale(scale);
            part->setPosition(x, y);
        }
    }
    if (narrower) {
        DrawBlackBars();
    }
}
