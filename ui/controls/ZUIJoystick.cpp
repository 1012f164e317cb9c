/*
 * Keeps a nub inside a ring and turns its place into a direction. init fixes the centre and radius
 * once from the two pictures; Follow and Reset then move only the nub, and GetScaledDirection
 * reads its position. init must have succeeded before they are used.
 */
#include "ui/controls/ZUIJoystick.h"

#include "engine/nodes/Sprite.h"
#include "ui/widgets/FrameSprite.h"

namespace {

const char* const kRingFrame = "joystick_perimeter.png";
const char* const kNubFrame = "joystick_nub.png";
// The dead zone, as a share of the radius; its edge still counts as inside.
constexpr float kDeadZone = 0.3f;

} // namespace

ZUIJoystick* ZUIJoystick::create() {
    return Scena::createObject<ZUIJoystick>();
}

bool ZUIJoystick::init() {
    if (!Node::init()) {
        return false;
    }
    m_ring = CreateFrameSprite(kRingFrame);
    m_nub = CreateFrameSprite(kNubFrame);
    if (m_ring == nullptr || m_nub == nullptr) {
        return false;
    }
    addChild(m_ring);
    addChild(m_nub);
    const Scena::Size& size = m_ring->getContentSize();
    setContentSize(size);
    setAnchorPoint(Scena::Vec2(0.5f, 0.5f));
    m_centre = Scena::Vec2(size.width / 2.0f, size.height / 2.0f);
    m_ring->setPosition(m_centre);
    m_nub->setPosition(m_centre);
    // Half the difference in widths keeps the whole nub within the ring: a ring 200 wide and a nub
    // 80 wide give 60.
    m_radius = (size.width - m_nub->getContentSize().width) / 2.0f;
    return true;
}

void ZUIJoystick::Follow(const Scena::Vec2& location) {
    const Scena::Node* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    const Scena::Vec2 worldCentre = convertToWorldSpace(m_centre);
    const float distance =
        parent->convertToNodeSpace(location).distance(parent->convertToNodeSpace(worldCentre));
    if (distance < m_radius) {
        m_nub->setPosition(convertToNodeSpace(location));
    } else {
        m_nub->setPosition(m_centre + (location - worldCentre).getNormalized() * m_radius);
    }
}

void ZUIJoystick::Reset() {
    m_nub->setPosition(m_centre);
}

GeometryLib::FPoint ZUIJoystick::GetScaledDirection() const {
    const Scena::Vec2 offset = m_nub->getPosition() - m_centre;
    // Distance only decides between zero and full length: with a radius of 60, a nub 10 from the
    // centre gives (0, 0) and one 40 to the right gives (1, 0).
    if (offset.length() <= kDeadZone * m_radius) {
        return {0.0f, 0.0f};
    }
    const Scena::Vec2 direction = offset.getNormalized();
    return {direction.x, direction.y};
}
