/*
 * Replays a list of inputs through one cursor, m_next, which only moves forward, so each input is
 * given once. The list must be in tick order, since the loop stops at the first later tick: with
 * ticks 0, 5, 5 and 9, a first call for tick 5 gives three.
 */
#include "app/desktop/ScriptedInputs.h"

#include "core/view/scene/InGameScene.h"
#include "engine/scenes/Director.h"
#include "game/scenes/nodes/MediatedSprite.h"
#include "game/scenes/story/KivoPlayTestScene.h"
#include "game/scenes/story/PlayTestSceneNode.h"

void ScriptedInputs::GiveUpTo(PlayTestSceneNode& floor, uint32_t tick) {
    Zaro::InGameScene* play = floor.GetInGameScene();
    for (; m_next < m_inputs.size() && m_inputs[m_next].tick <= tick; ++m_next) {
        const Zaro::InputData& input = m_inputs[m_next].input;
        if (input.kind == Zaro::InputID::MoveTo) {
            // Converted when the tap is given, so that it follows the map node's placement at that
            // moment.
            const Scena::Vec2 world = floor.GetPlayScene()->GetMapNode()->convertToWorldSpace(
                Scena::Vec2(input.point.x, input.point.y));
            Scena::Director::getInstance().getEventDispatcher().tap(0, world);
        } else if (input.kind == Zaro::InputID::Joystick) {
            play->JoystickMove(input.point);
        } else if (input.kind == Zaro::InputID::ContinueDialog) {
            // The input file's page ends the dialogue, as the server takes it.
            play->KeyDown(Zaro::InputID::StopDialog);
        } else {
            play->KeyDown(input.kind);
        }
    }
}
