/*
 * Plays the two centre-text animations as action sequences on a label that the caller owns and can
 * reuse. Each sets the text and start position first, then leaves the timing to the engine's
 * actions.
 */
#include "game/scenes/online/Announcements.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Label.h"
#include "engine/scenes/Director.h"

void PlayPopAnnouncement(Scena::Label& label, const std::string& text) {
    using namespace Scena;
    const Size visible = Director::getInstance().getVisibleSize();
    label.setPosition({visible.width / 2.0f, visible.height / 2.0f});
    label.setOpacity(255);
    label.setScale(0.0f);
    label.setString(text);
    label.stopAllActions();
    // Runs 0.8 s in all and leaves the label transparent at scale 0.3, so a later user must reset
    // both.
    label.runAction(Sequence::create(
        {ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.05f, 1.0f), DelayTime::create(0.55f),
         Spawn::create({FadeOut::create(0.1f), ScaleTo::create(0.1f, 0.3f)})}));
}

void PlayDartAnnouncement(Scena::Label& label, const std::string& text, float inTime,
                          float driftTime, float lead) {
    using namespace Scena;
    const Size visible = Director::getInstance().getVisibleSize();
    label.setString(text);
    label.setPosition({visible.width, visible.height / 2.0f});
    // Read after setString, since the width depends on the new text.
    const float width = label.getContentSize().width;
    // With a width of 1000 and a lead of 50, the label goes from 1000 to 550, drifts to 450, then
    // leaves to minus half its width.
    label.runAction(Sequence::create(
        {Show::create(),
         MoveTo::create(inTime, Vec2(visible.width / 2.0f + lead, visible.height / 2.0f)),
         MoveBy::create(driftTime, Vec2(-2.0f * lead, 0.0f)),
         MoveTo::create(0.1f, Vec2(-width / 2.0f, visible.height / 2.0f)), Hide::create()}));
}
