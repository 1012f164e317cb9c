/*
 * Builds a curtain layer the size of the visible area, hangs the content on it and ties a touch
 * and a keyboard listener to it. Either kind of release leads to the same closing routine, which
 * shrinks the layer, removes it and then runs the callback. No popup object exists: what must
 * outlast the call lives in the lambdas, which carry the layer pointer and a copy of the callback.
 */
#include "ui/widgets/ZUIPopup.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/DrawNode.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"

namespace {

constexpr float kPopSeconds = 0.1f;
constexpr float kEaseRate = 2.0f;
constexpr Scena::Color4F kCurtain{0.0f, 0.0f, 0.0f, 0.95f};
// Marks the closing run, so that a second release during the shrink closes nothing twice.
constexpr int kClosingTag = 0x9091;

void Close(Scena::DrawNode* layer, const std::function<void()>& onClose) {
    if (layer->getActionByTag(kClosingTag) != nullptr) {
        return;
    }
    // The callback comes last, so it finds the layer already removed. It is captured by value
    // because the sequence ends after this function has returned.
    Scena::Action* closing = Scena::Sequence::create(
        {Scena::EaseIn::create(Scena::ScaleTo::create(kPopSeconds, 0.0f), kEaseRate),
         Scena::RemoveSelf::create(true), Scena::CallFunc::create([onClose] {
             if (onClose) {
                 onClose();
             }
         })});
    closing->setTag(kClosingTag);
    layer->runAction(closing);
}

} // namespace

void ZUIPopup::CreateSimplePopup(Scena::Node* content, std::function<void()> onClose,
                                 Scena::Scene* scene) {
    Scena::Director& director = Scena::Director::getInstance();
    Scena::Scene* target = scene != nullptr ? scene : director.getRunningScene();
    Scena::DrawNode* layer = Scena::DrawNode::create(2.0f);
    // Nothing is attached yet, so leaving here changes nothing on screen; onClose is not called.
    if (content == nullptr || target == nullptr || layer == nullptr) {
        return;
    }
    const Scena::Size visible = director.getVisibleSize();
    layer->drawSolidRect(Scena::Vec2(0.0f, 0.0f), Scena::Vec2(visible.width, visible.height),
                         kCurtain);
    layer->setContentSize(visible);
    layer->setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    target->addChild(layer);
    layer->addChild(content);

    auto* touch = Scena::EventListenerTouchOneByOne::create();
    auto* keyboard = Scena::EventListenerKeyboard::create();
    if (touch == nullptr || keyboard == nullptr) {
        // The content is already a child, so it leaves together with the layer, again without a
        // callback.
        layer->removeFromParent();
        return;
    }
    touch->setSwallowTouches(true);
    // Every touch is the popup's, wherever it lands, so nothing beneath hears it. A touch the
    // system takes away closes nothing: the popup waits for a real release.
    touch->onTouchBegan = [](Scena::Touch*) { return true; };
    touch->onTouchEnded = [layer, onClose](Scena::Touch*) { Close(layer, onClose); };
    keyboard->onKeyReleased = [layer, onClose](Scena::KeyCode) { Close(layer, onClose); };
    Scena::EventDispatcher& dispatcher = layer->getEventDispatcher();
    dispatcher.addEventListenerWithSceneGraphPriority(touch, layer);
    dispatcher.addEventListenerWithSceneGraphPriority(keyboard, layer);

    layer->setScale(0.0f);
    // With its anchor at the centre the layer grows from the middle: for a visible area of 1280 by
    // 720 it sits at 640, 360.
    layer->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    layer->runAction(Scena::EaseOut::create(Scena::ScaleTo::create(kPopSeconds, 1.0f), kEaseRate));
}
