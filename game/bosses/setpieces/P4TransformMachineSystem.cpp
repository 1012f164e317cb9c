/*
 * Runs a looping show of people riding a belt into a booth and leaving it as animals. Update
 * spawns and moves the characters and starts each transformation or drop, while timed actions play
 * the falls, flashes and fades and report back through callbacks. Both character lists are kept in
 * order of arrival, so only the front entry needs testing against the booth or the belt's end. A
 * front entry in the held state halts update, and the callback that ends the transformation
 * releases it. Build the booth first, then both belts, then call Run.
 */
#include "game/bosses/setpieces/P4TransformMachineSystem.h"

#include "app/AudioEngineEx.h"
#include "app/PositionAudioEngine.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "foundation/utilities/EasyRandom.h"
#include "game/bosses/boss/BossBrowClamp.h"
#include "game/bosses/setpieces/P3Conveyor.h"
#include "game/bosses/setpieces/P3ConveyorCreator.h"
#include "game/bosses/setpieces/P4AnimatedSprite.h"
#include "ui/animation/AnimHelper.h"

#include <algorithm>

namespace {

using Zavediduver::EasyRandom;

// The glass tubes share the glow layer, so they cover the characters but stay under the booth's
// front. A character passing between front and back is hidden by the front, which is where the
// swap happens.
constexpr int kZFront = 4;
constexpr int kZGlow = 3;
constexpr int kZCharacters = 2;
constexpr int kZConveyors = 1;
constexpr int kZBack = 0;

Scena::Vec2 HalfOf(const Scena::Size& size) { return {size.width * 0.5f, size.height * 0.5f}; }

Scena::Color4F FromBytes(int r, int g, int b, int a) {
    return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f};
}

// Kinds drawn from a bag that all machines share: each run of six draws shows every kind once,
// and the first draw from a refilled bag never repeats the machine's own last kind.
template <typename Kind> Kind DrawFromBag(std::vector<Kind>& bag, Kind last) {
    std::size_t i = 0;
    if (bag.empty()) {
        for (int kind = 0; kind <= 5; ++kind) {
            bag.push_back(static_cast<Kind>(kind));
        }
        i = std::size_t(EasyRandom::RandInt(0, int(bag.size()) - 1));
        // Steps to a neighbour instead of drawing again. With last = 3, an index of 3 becomes 4;
        // with last = 5, index 5 becomes 4. The neighbour is therefore twice as likely as the
        // others on this draw. Kinds stand in index order only just after a refill.
        if (bag[i] == last) {
            i = i == bag.size() - 1 ? i - 1 : i + 1;
        }
    } else {
        i = std::size_t(EasyRandom::RandInt(0, int(bag.size()) - 1));
    }
    const Kind kind = bag[i];
    bag.erase(bag.begin() + std::ptrdiff_t(i));
    return kind;
}

// One bag for the whole program: it outlives any single machine, so a new machine goes on with
// whatever kinds the earlier ones left.
std::vector<P4People>& PeopleBag() {
    static std::vector<P4People> bag;
    return bag;
}

std::vector<P4Animals>& AnimalsBag() {
    static std::vector<P4Animals> bag;
    return bag;
}

// Five swings of 2/12 second take about 0.83 seconds, then the target removes itself. That is
// shorter than the one-second transformation, so the lights are gone before the animal appears.
Scena::FiniteTimeAction* CreatePulse() {
    return Scena::Sequence::create(
        {Scena::Repeat::create(Scena::Sequence::create({Scena::ScaleTo::create(1.0f / 12.0f, 1.1f),
                                                        Scena::ScaleTo::create(1.0f / 12.0f, 0.9f)}),
                               5),
         Scena::RemoveSelf::create()});
}

} // namespace

std::size_t P4TransformMachineSystem::PeopleInBag() { return PeopleBag().size(); }

std::size_t P4TransformMachineSystem::AnimalsInBag() { return AnimalsBag().size(); }

P4MachineGlass* P4MachineGlass::create(int segments) { return Scena::createObject<P4MachineGlass>(segments); }

bool P4MachineGlass::init(int segments) {
    m_segments = segments;
    if (!Node::init()) {
        return false;
    }
    // The extra 70 pixels let the tube reach past the outer end of its belt: three segments give 3
    // * 160 + 70 = 550.
    const float width = float(segments) * 160.0f + 70.0f;
    m_glass = Scena::DrawNode::create(2.0f);
    m_glass->drawPolygon({{0.0f, 15.0f}, {0.0f, 475.0f}, {width, 475.0f}, {width, 15.0f}},
                         FromBytes(98, 95, 168, 91), 5.0f, FromBytes(82, 35, 53, 255));
    addChild(m_glass);
    if (segments >= 4) {
        const int poles = segments / 3;
        for (int i = 0; i < poles; ++i) {
            Scena::Sprite* pole = Scena::Sprite::createWithSpriteFrameName("transform_machine_pole.png");
            if (pole == nullptr) {
                return false;
            }
            pole->setFlippedX(EasyRandom::RandInt(0, 1) == 0);
            pole->setFlippedY(EasyRandom::RandInt(0, 1) == 0);
            addChild(pole);
            // Poles stand 480 apart, centred on the segments without the extra 70. Four segments
            // give one pole at (640 - 480 + 480) / 2 = 320; six give two, at 240 and 720.
            pole->setPosition(float((segments * 160 - 480 * poles + 480) / 2 + 480 * i),
                              pole->getContentSize().height * 0.5f);
        }
    }
    return true;
}

P4TransformMachineSystem* P4TransformMachineSystem::create() {
    return Scena::createObject<P4TransformMachineSystem>();
}

bool P4TransformMachineSystem::init() {
    if (!Node::init()) {
        return false;
    }
    PreloadAudio();
    // Scheduled from the start, but update does nothing until Run sets m_running.
    scheduleUpdate();
    CreateBooth();
    return m_front != nullptr && m_back != nullptr && m_bulb != nullptr;
}

void P4TransformMachineSystem::PreloadAudio() {
    AudioEngineEx::Preload("sound/p4/transform0.mp3");
    AudioEngineEx::Preload("sound/p4/transform1.mp3");
}

void P4TransformMachineSystem::CreateBooth() {
    m_front = Scena::Sprite::createWithSpriteFrameName("transform_machine_front.png");
    m_back = Scena::Sprite::createWithSpriteFrameName("transform_machine_back.png");
    m_bulb = Scena::Sprite::createWithSpriteFrameName("transform_machine_bulb_unlit.png");
    // Nothing is added unless all three sprites exist; init then sees the null and fails, so the
    // other methods can use these pointers unchecked.
    if (m_front == nullptr || m_back == nullptr || m_bulb == nullptr) {
        return;
    }
    addChild(m_back, kZBack);
    addChild(m_front, kZFront);
    addChild(m_bulb, kZFront);
    const Scena::Size content(m_back->getContentSize().width, m_front->getContentSize().height);
    setContentSize(content);
    // Subtracting half the content size puts the node's origin at the centre of the booth, so the
    // back sprite ends up at x = 0.
    const Scena::Vec2 half = HalfOf(content);
    m_back->setPosition(HalfOf(m_back->getContentSize()) - half);
    m_front->setPosition(HalfOf(m_front->getContentSize()) + Scena::Vec2(71.811f, -2.271f) - half);
    m_bulb->setPosition(HalfOf(m_bulb->getContentSize()) + Scena::Vec2(173.518f, 425.757f) - half);
}

void P4TransformMachineSystem::SetLeftGlass(int segments) {
    if (segments < 1) {
        return;
    }
    // The list runs from the far left end to the booth. Update relies on this order when it takes
    // the front piece as the place where animals drop off.
    std::vector<P3Conveyor*> pieces{P3ConveyorCreator::Create(7)};
    for (int i = 1; i < segments; ++i) {
        pieces.push_back(P3ConveyorCreator::Create(1));
    }
    Scena::Vec2 corner = m_front->getPosition() + Scena::Vec2(0.0f, 20.0f) - HalfOf(m_front->getContentSize());
    // Laid from the booth outwards, so the walk is backwards and the corner moves left by each
    // piece's width. A null piece is passed over without moving the corner, which leaves no hole
    // in the belt.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        P3Conveyor* piece = *it;
        if (piece == nullptr) {
            continue;
        }
        const Scena::Size size = piece->getContentSize();
        piece->setPosition(corner.x - size.width * 0.5f, corner.y + size.height * 0.5f);
        corner.x -= size.width;
        piece->SetSpeed(m_speed);
        addChild(piece, kZConveyors);
    }
    std::erase(pieces, nullptr);
    m_leftConveyors.insert(m_leftConveyors.end(), pieces.begin(), pieces.end());
    if (pieces.empty()) {
        return;
    }
    P4MachineGlass* glass = P4MachineGlass::create(segments);
    if (glass != nullptr) {
        addChild(glass, kZGlow);
        // Starts 70 pixels left of the end piece. With pieces 160 wide the tube's right edge then
        // meets the belt's inner end.
        glass->setPosition(pieces.front()->getPosition() + Scena::Vec2(-70.0f, -30.0f) -
                           HalfOf(pieces.front()->getContentSize()));
    }
}

void P4TransformMachineSystem::SetRightGlass(int segments) {
    if (segments < 1) {
        return;
    }
    std::vector<P3Conveyor*> pieces;
    for (int i = 1; i < segments; ++i) {
        pieces.push_back(P3ConveyorCreator::Create(1));
    }
    // The end piece goes in last, because SpawnChar takes the back of this list as the place where
    // people land.
    pieces.push_back(P3ConveyorCreator::Create(6));
    std::erase(pieces, nullptr);
    // The belt starts 40 pixels inside the booth's right edge, so its first piece tucks under the
    // front sprite. Its lower edge lies 20 above the front's, as on the left belt.
    Scena::Vec2 corner(m_front->getPositionX() + m_front->getContentSize().width * 0.5f - 40.0f,
                       m_front->getPositionY() - m_front->getContentSize().height * 0.5f + 20.0f);
    for (P3Conveyor* piece : pieces) {
        piece->setPosition(corner + HalfOf(piece->getContentSize()));
        corner.x += piece->getContentSize().width;
        piece->SetSpeed(m_speed);
        addChild(piece, kZConveyors);
    }
    m_rightConveyors.insert(m_rightConveyors.end(), pieces.begin(), pieces.end());
    if (pieces.empty()) {
        return;
    }
    P4MachineGlass* glass = P4MachineGlass::create(segments);
    if (glass != nullptr) {
        addChild(glass, kZGlow);
        // No shift to the left here: the tube starts flush with the first piece, and its extra 70
        // pixels reach past the right end.
        glass->setPosition(pieces.front()->getPosition() + Scena::Vec2(0.0f, -30.0f) -
                           HalfOf(pieces.front()->getContentSize()));
    }
}

// Characters read m_speed on every step, so belts and riders change pace together. Belts built
// later pick up the stored value, so this may be called before or after the glass is set.
void P4TransformMachineSystem::SetSpeed(float speed) {
    m_speed = speed;
    for (auto* belt : {&m_leftConveyors, &m_rightConveyors}) {
        for (P3Conveyor* piece : *belt) {
            piece->SetSpeed(speed);
        }
    }
}

void P4TransformMachineSystem::StartConveyors() {
    for (auto* belt : {&m_leftConveyors, &m_rightConveyors}) {
        for (P3Conveyor* piece : *belt) {
            piece->Play();
        }
    }
}

void P4TransformMachineSystem::StopConveyors() {
    for (auto* belt : {&m_leftConveyors, &m_rightConveyors}) {
        for (P3Conveyor* piece : *belt) {
            piece->Stop();
        }
    }
}

void P4TransformMachineSystem::Run() {
    m_running = true;
    StartConveyors();
}

// The returned pointer goes stale as soon as the list grows or shrinks, so use it at once and
// don't keep it.
P4TransformMachineSystem::SpawnCharStatus*
P4TransformMachineSystem::Find(std::vector<SpawnCharStatus>& characters, const P4AnimatedSprite* sprite) {
    for (SpawnCharStatus& status : characters) {
        if (status.sprite == sprite) {
            return &status;
        }
    }
    return nullptr;
}

void P4TransformMachineSystem::RunLoops(P4AnimatedSprite* sprite) {
    for (Scena::Action* loop : {sprite->GetLoopAnimation0(), sprite->GetLoopAnimation1()}) {
        if (loop != nullptr) {
            // Runs a copy, so the action that the sprite hands out is not itself started.
            sprite->runAction(loop->clone());
        }
    }
}

void P4TransformMachineSystem::update(float dt) {
    if (!m_running) {
        return;
    }
    // While the front character is held, the spawn timer and all belt movement stand still, so a
    // transformation also delays the next spawn by its own length. Falls are actions and go on: a
    // person may land meanwhile, turn to moving and wait for the belt.
    if ((!m_people.empty() && m_people.front().state == kHeld) ||
        (!m_animals.empty() && m_animals.front().state == kHeld)) {
        return;
    }
    m_spawnTimer += dt;
    if (m_spawnTimer >= m_spawnInterval) {
        CreateRandomPerson();
        if (!m_people.empty()) {
            SpawnChar(m_people.back());
        }
        m_spawnTimer = 0.0f;
    }
    MoveWithBelt(m_people, dt);
    MoveWithBelt(m_animals, dt);
    // People land at the same x and move at the same pace, so the front entry is the furthest
    // left. It must go 20 pixels beyond the front sprite's centre to be transformed.
    if (!m_people.empty() && m_people.front().sprite->getPositionX() < m_front->getPositionX() - 20.0f) {
        TransformFirstPlayer();
    }
    // The front animal is the oldest and furthest left. It drops once its position passes the left
    // edge of the end piece.
    if (!m_animals.empty() && !m_leftConveyors.empty()) {
        const P3Conveyor* end = m_leftConveyors.front();
        if (m_animals.front().sprite->getPositionX() < end->getPositionX() - end->getContentSize().width * 0.5f) {
            DropFrontAnimal();
        }
    }
}

void P4TransformMachineSystem::MoveWithBelt(std::vector<SpawnCharStatus>& characters, float dt) {
    for (SpawnCharStatus& status : characters) {
        if (status.state == kMoving) {
            // The divisor is negative because everything travels left: at the default speed of 50
            // a character moves 50 / -0.4 = -125 pixels a second. Falling and held characters are
            // left alone.
            status.sprite->setPositionX(status.sprite->getPositionX() + m_speed * dt / -0.4f);
        }
    }
}

// The kind counts as drawn and as the last one even when no sprite can be made. A new entry starts
// as falling, so the belt can't carry it before it lands.
void P4TransformMachineSystem::CreateRandomPerson() {
    const P4People kind = DrawFromBag(PeopleBag(), m_lastPerson);
    m_lastPerson = kind;
    P4AnimatedSprite* sprite = P4Assets::GetPerson(kind);
    if (sprite == nullptr) {
        return;
    }
    addChild(sprite, kZCharacters);
    m_people.push_back({sprite, kFalling});
}

// The animal starts as held, and the caller must place it and set it moving. Left held, it would
// stop update once it reached the front of the list.
void P4TransformMachineSystem::CreateRandomAnimal() {
    const P4Animals kind = DrawFromBag(AnimalsBag(), m_lastAnimal);
    m_lastAnimal = kind;
    P4AnimatedSprite* sprite = P4Assets::GetAnimal(kind, false);
    if (sprite == nullptr) {
        return;
    }
    addChild(sprite, kZCharacters);
    m_animals.push_back({sprite, kHeld});
}

void P4TransformMachineSystem::SpawnChar(SpawnCharStatus& status) {
    if (m_rightConveyors.empty()) {
        return;
    }
    P4AnimatedSprite* person = status.sprite;
    const P3Conveyor* end = m_rightConveyors.back();
    const Scena::Vec2 spawn = end->getPosition() + Scena::Vec2(0.0f, 640.0f);
    person->setPosition(spawn);
    const Scena::Size size = person->getContentSize();
    const float anchorY = person->getAnchorPoint().y;

    const float r = EasyRandom::RandFloat(0.0f, 90.0f);
    // Puts the person's lower edge r pixels above the belt's lower edge, so people walk at varied
    // depths. With r = 30, a height of 200, an anchor of 0.5 and a belt 100 high, the offset is 30
    // + 100 - 50 = 80, and the feet are at -20 from the belt's centre, 30 above its edge.
    const Scena::Vec2 landing =
        end->getPosition() + Scena::Vec2(0.0f, r + size.height * anchorY - end->getContentSize().height * 0.5f);

    if (BossBrowClamp* clamp = BossBrowClamp::create()) {
        addChild(clamp, kZCharacters);
        // The clamp starts level with the person's top edge and beside it. It then covers the same
        // distance with the same time and easing as the person, so the two come down as one;
        // changing one move means changing the other.
        const Scena::Vec2 start(spawn.x - clamp->getContentSize().width * 0.5f - 60.0f,
                                size.height * (1.0f - anchorY) + spawn.y);
        clamp->setPosition(start);
        clamp->SetClosed();
        AnimHelper::CascadeOpacity(clamp);
        clamp->runAction(Scena::Sequence::create(
            {Scena::EaseOut::create(Scena::MoveTo::create(0.5f, start - (spawn - landing)), 2.0f),
             clamp->GetOpenAnim(),
             Scena::Spawn::create({Scena::FadeOut::create(0.5f), Scena::MoveTo::create(0.5f, start)}),
             Scena::RemoveSelf::create()}));
    }
    // The callback looks the entry up by sprite instead of keeping the status reference, since the
    // list can change during the half-second fall and move its elements.
    person->runAction(Scena::Sequence::create(
        {Scena::EaseOut::create(Scena::MoveTo::create(0.5f, landing), 2.0f),
         Scena::CallFunc::create([this, person] {
             if (SpawnCharStatus* entry = Find(m_people, person)) {
                 entry->state = kMoving;
             }
             RunLoops(person);
         })}));
}

// Needs at least one person in the list. Marking the front one as held is what makes update wait,
// and the callback at the end of the sequence lifts that by erasing the entry.
void P4TransformMachineSystem::TransformFirstPlayer() {
    StopConveyors();
    SpawnCharStatus& first = m_people.front();
    first.state = kHeld;
    P4AnimatedSprite* person = first.sprite;
    // The sound is placed at the element sprite that holds the machine now.
    Scena::Node* holder = getParent();

    // With the frame missing, an empty sprite stands in, because the sequence below needs a target
    // for the sound and the zap.
    Scena::Sprite* zap = Scena::Sprite::createWithSpriteFrameName("Machine_Zap.png");
    if (zap == nullptr) {
        zap = Scena::Sprite::create();
    }
    addChild(zap, kZBack - 1);
    zap->setPosition(m_back->getPosition() + Scena::Vec2(0.0f, 110.0f));

    Scena::DrawNode* dot = Scena::DrawNode::create(2.0f);
    dot->drawDot({0.0f, 0.0f}, 100.0f, FromBytes(255, 255, 255, 200));
    addChild(dot, kZFront);
    dot->setPosition(m_bulb->getPosition());

    Scena::DrawNode* yellow = Scena::DrawNode::create(2.0f);
    yellow->drawSolidCircle({0.0f, 0.0f}, 130.0f, 0.0f, 50, 1.0f, 1.5f, FromBytes(255, 255, 0, 150));
    addChild(yellow, kZGlow);
    yellow->setPosition(m_back->getPosition() + Scena::Vec2(0.0f, -50.0f));

    Scena::DrawNode* faint = Scena::DrawNode::create(2.0f);
    faint->drawSolidCircle({0.0f, 0.0f}, 200.0f, 0.0f, 50, 1.0f, 1.7f, FromBytes(255, 255, 255, 20));
    addChild(faint, kZFront);
    faint->setPosition(m_back->getPosition());

    Scena::Animate* zapAnimation = AnimHelper::CreateAnimationFromFrameNames(
        {"Machine_Zap.png", "Machine_Zap2.png", "Machine_Zap3.png"}, 1.0f / 12.0f);
    Scena::FiniteTimeAction* pulse = CreatePulse();

    // The whole sequence runs on the front sprite and reaches the others through TargetedAction,
    // so a single callback can follow when the longest branch ends. The tints take 0.2 + 0.6 + 0.2
    // = 1 second and the zap 4 * 3 / 12 = 1 second. kTransformSeconds isn't read here, so keep it
    // in step by hand.
    m_front->runAction(Scena::Sequence::create(
        {Scena::Spawn::create(
             {Scena::TargetedAction::create(
                  zap, Scena::Sequence::create(
                           {Scena::CallFunc::create([holder] {
                                const char* sound = EasyRandom::RandInt(0, 1) == 0 ? "sound/p4/transform0.mp3"
                                                                                   : "sound/p4/transform1.mp3";
                                if (holder != nullptr) {
                                    PositionAudioEngine::Get().PlayEffect(holder, sound, 1.0f);
                                }
                            }),
                            Scena::Repeat::create(zapAnimation, 4), Scena::RemoveSelf::create()})),
              Scena::TargetedAction::create(
                  m_back, Scena::Sequence::create({Scena::TintTo::create(0.2f, 255, 255, 0),
                                                   Scena::DelayTime::create(0.6f),
                                                   Scena::TintTo::create(0.2f, 255, 255, 255)})),
              Scena::TargetedAction::create(
                  person, Scena::Sequence::create({Scena::TintTo::create(0.2f, 255, 255, 0),
                                                   Scena::DelayTime::create(0.6f), Scena::FadeOut::create(0.2f)})),
              Scena::Sequence::create(
                  {Scena::CallFunc::create([this] { m_bulb->setSpriteFrame(std::string("transform_machine_bulb_lit.png")); }),
                   Scena::DelayTime::create(0.9f),
                   Scena::CallFunc::create([this] { m_bulb->setSpriteFrame(std::string("transform_machine_bulb_unlit.png")); })}),
              Scena::TargetedAction::create(dot, pulse), Scena::TargetedAction::create(yellow, pulse->clone()),
              Scena::TargetedAction::create(faint, pulse->clone())}),
         Scena::CallFunc::create([this, person] {
             // The entry goes before the sprite is removed, so the list doesn't hold a pointer to
             // a sprite that may be gone.
             m_people.erase(std::remove_if(m_people.begin(), m_people.end(),
                                           [person](const SpawnCharStatus& s) { return s.sprite == person; }),
                            m_people.end());
             const std::size_t animals = m_animals.size();
             CreateRandomAnimal();
             person->removeFromParent();
             // An unchanged count means no animal could be made. The back of the list would then
             // be an older animal or nothing at all, so only the belts are restarted.
             if (m_animals.size() == animals) {
                 StartConveyors();
                 return;
             }
             SpawnCharStatus& animal = m_animals.back();
             const float r = EasyRandom::RandFloat(20.0f, 110.0f);
             const Scena::Size size = animal.sprite->getContentSize();
             // The range of 20 to 110 is measured from the front sprite's lower edge. The belt's
             // edge lies 20 higher, so animals stand 0 to 90 above it, the same spread as for
             // people.
             animal.sprite->setPosition(m_front->getPosition() +
                                        Scena::Vec2(0.0f, r + size.height * animal.sprite->getAnchorPoint().y -
                                                              m_front->getContentSize().height * 0.5f));
             RunLoops(animal.sprite);
             animal.state = kMoving;
             StartConveyors();
         })}));
}

void P4TransformMachineSystem::DropFrontAnimal() {
    P4AnimatedSprite* animal = m_animals.front().sprite;
    // Sideways drift is steady while the fall speeds up, and the fade lasts as long as both, so
    // the animal is invisible when it is removed.
    animal->runAction(Scena::Sequence::create(
        {Scena::Spawn::create({Scena::MoveBy::create(0.3f, Scena::Vec2(-80.0f, 0.0f)),
                               Scena::EaseIn::create(Scena::MoveBy::create(0.3f, Scena::Vec2(0.0f, -160.0f)), 3.0f),
                               Scena::FadeOut::create(0.3f)}),
         Scena::RemoveSelf::create()}));
    // The entry goes at once, so the belt stops moving this animal and the next one becomes the
    // front. The sprite itself stays a child until its sequence ends.
    m_animals.erase(m_animals.begin());
}
