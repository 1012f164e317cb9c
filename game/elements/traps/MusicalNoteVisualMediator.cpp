/*
 * Maps a tile's state number to one action and runs it on the node. PlayStateAnimation asks the
 * tile for its colour steps and joins them, where the state calls for it, with sounds and
 * lightning. Those extras are wrapped in CallFunc, so nothing is heard or drawn until the engine
 * reaches that step. The level record supplies the pitch as an index into the table below, and
 * NoteFile turns each name into a path.
 */
#include "game/elements/traps/MusicalNoteVisualMediator.h"

#include "app/AudioEngineEx.h"
#include "app/PositionAudioEngine.h"
#include "core/level/elements/WholeTileMapElement.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"
#include "game/elements/traps/MusicalNoteKivo2D.h"
#include "ui/animation/AnimHelper.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

// The chromatic scale from c0 to c2, by note index.
constexpr std::array<const char*, 25> kPitches = {
    "c0", "cs0", "d0", "ds0", "e0", "f0", "fs0", "g0", "gs0", "a0", "as0", "b0", "c1",
    "cs1", "d1", "ds1", "e1", "f1", "fs1", "g1", "gs1", "a1", "as1", "b1", "c2"};

// Takes a bare name: "c0" becomes "sound/musicalnote/c0.mp3".
std::string NoteFile(const std::string& name) {
    return "sound/musicalnote/" + name + ".mp3";
}

// The lambda keeps its own copy of the path, since it runs after the caller's string is gone. The
// node is held as a bare pointer and must still exist when the action fires.
Scena::CallFunc* PlayAt(Scena::Node* node, const std::string& file) {
    return Scena::CallFunc::create(
        [node, file] { PositionAudioEngine::Get().PlayEffect(node, file, 1.0f); });
}

} // namespace

MusicalNoteVisualMediator::MusicalNoteVisualMediator(Scena::Node* node, MusicalNoteKivo2D* tile,
                                                     const Zaro::MusicalNoteElement* element)
    : MapElement2DVisualMediator(node, CreateShowHideAnim()), m_tile(tile), m_element(element) {}

MusicalNoteVisualMediator::~MusicalNoteVisualMediator() {
    AudioEngineEx::Preload(NoteFile("error"));
    AudioEngineEx::Preload(NoteFile("correct"));
    // These 15 naturals and the 10 sharps below add up to the 25 entries of kPitches; a name
    // changed there has to change here too.
    for (const char* natural : {"c0", "d0", "e0", "f0", "g0", "a0", "b0", "c1", "d1", "e1", "f1",
                                "g1", "a1", "b1", "c2"}) {
        AudioEngineEx::Preload(NoteFile(natural));
    }
    for (const char* sharp : {"cs0", "ds0", "fs0", "gs0", "as0", "cs1", "ds1", "fs1", "gs1", "as1"}) {
        AudioEngineEx::Preload(NoteFile(sharp));
    }
}

Scena::CallFunc* MusicalNoteVisualMediator::CreateNoteAudio() {
    // Checked before the lookup because operator[] on std::array does no range check. Index 12
    // gives "c1", 24 gives "c2" and 25 throws.
    if (m_element->pitch >= kPitches.size()) {
        throw std::runtime_error("no such audio file for musical note");
    }
    return PlayAt(m_node, NoteFile(kPitches[m_element->pitch]));
}

Scena::CallFunc* MusicalNoteVisualMediator::CreateLightning() {
    // A local copy keeps `this` out of the capture, so the action does not depend on the mediator
    // still being alive.
    Scena::Node* node = m_node;
    return Scena::CallFunc::create([node] {
        Scena::Sprite* flash = Scena::Sprite::create();
        const Scena::Size& size = node->getContentSize();
        flash->setPosition(Scena::Vec2(size.width / 2.0f, size.height / 2.0f));
        node->addChild(flash);
        std::vector<std::string> frames;
        for (int i = 1; i <= 8; ++i) {
            frames.push_back("lightning_floor_zap_" + std::to_string(i) + ".png");
        }
        // Eight frames of 1/24 s last a third of a second; then the flash removes itself, or each
        // run would leave another sprite on the node.
        flash->runAction(Scena::Sequence::create(
            {AnimHelper::CreateAnimationFromFrameNames(frames, 1.0f / 24.0f),
             Scena::RemoveSelf::create()}));
    });
}

void MusicalNoteVisualMediator::PlayStateAnimation(unsigned int, unsigned int to) {
    if (m_node == nullptr) {
        return;
    }
    Scena::FiniteTimeAction* action = nullptr;
    // The low byte alone selects the case, so 0x104 plays as 4.
    switch (to & 0xFFu) {
    case 0:
    case 2:
        action = m_tile->Idle(0.1f);
        break;
    case 1:
        action = m_tile->Activate(0.5f);
        break;
    case 3:
        action = m_tile->IdleArmed(0.1f);
        break;
    case 4:
    case 5:
        action = Scena::Spawn::create({m_tile->Play(0.1f), CreateNoteAudio()});
        break;
    case 6:
        action = Scena::Spawn::create(
            {m_tile->Wrong(0.5f), CreateLightning(), PlayAt(m_node, NoteFile("error"))});
        break;
    case 8:
        // The sound starts first, then two Success and Idle pairs follow at 0.125 each, 0.5 in
        // all, ending on the idle look.
        action = Scena::Sequence::create({PlayAt(m_node, NoteFile("correct")), m_tile->Success(0.125f),
                                          m_tile->Idle(0.125f), m_tile->Success(0.125f),
                                          m_tile->Idle(0.125f)});
        break;
    case 10:
        action = Scena::Sequence::create({m_tile->IdleArmed(0.1f), m_tile->Deactivate(0.5f)});
        break;
    default:
        // Returns rather than breaks, because `action` is still null here and must not reach
        // runAction.
        return;
    }
    m_node->runAction(action);
}
