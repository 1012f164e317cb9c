/*
 * Draws a cat with two pupil dots as children and turns them towards the nearest player. Track
 * supplies the players and starts the updates; each update finds the closest one and passes its
 * world position through SetFollowPos to both eyes.
 */
#include "game/elements/decor/CatKivo2D.h"

#include "engine/nodes/DrawNode.h"
#include "game/elements/factory/ElementPlayerSprites.h"

#include <cmath>

void TrackableSprite::Track(ElementPlayerSprites* players) {
    m_players = players;
    scheduleUpdate();
}

CatKivo2D* CatKivo2D::create() {
    return Scena::createObject<CatKivo2D>();
}

bool CatKivo2D::init() {
    if (!initWithSpriteFrameName("cat_0.png")) {
        return false;
    }
    for (std::size_t eye = 0; eye < m_pupils.size(); ++eye) {
        Scena::DrawNode* pupil = Scena::DrawNode::create(2.0f);
        pupil->drawSolidCircle({0, 0}, 2.0f, 0.0f, 10, 1.0f, 1.0f,
                               {211 / 255.0f, 151 / 255.0f, 79 / 255.0f, 1.0f});
        addChild(pupil);
        pupil->setPosition(kRestPlaces[eye]);
        m_pupils[eye] = pupil;
    }
    return true;
}

void CatKivo2D::FaceRight() {
    if (m_facingRight) {
        return;
    }
    // The negative scale mirrors the picture, and taking the absolute value first keeps any size
    // the caller has set.
    setScaleX(-std::fabs(getScaleX()));
    setPositionX(getPositionX() - 15);
    m_facingRight = true;
}

void CatKivo2D::FaceLeft() {
    if (!m_facingRight) {
        return;
    }
    setScaleX(std::fabs(getScaleX()));
    setPositionX(getPositionX() + 15);
    m_facingRight = false;
}

void CatKivo2D::SetFollowPos(const Scena::Vec2& world) {
    m_follow = world;
    UpdateEye(0);
    UpdateEye(1);
}

void CatKivo2D::update(float) {
    if (m_players == nullptr) {
        return;
    }
    Scena::Node* closest = m_players->GetClosestCharacterNode(convertToWorldSpaceAR({0, 0}));
    if (closest == nullptr) {
        return;
    }
    SetFollowPos(closest->convertToWorldSpaceAR({0, 0}));
}

void CatKivo2D::UpdateEye(int eye) {
    const std::size_t index = static_cast<std::size_t>(eye);
    const Scena::Vec2 centre = convertToWorldSpace(kEyeCentres[index]);
    Scena::Vec2 d = m_follow - centre;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Too close to give a useful direction, so the pupil stays where it is. This also rules out a
    // division by zero.
    if (length < kPupilTravel) {
        return;
    }
    // Mirroring flips the local x axis. An offset of (30, 40) moves the pupil by (1.8, 2.4) when
    // facing left and by (-1.8, 2.4) when facing right.
    if (m_facingRight) {
        d.x = -d.x;
    }
    m_pupils[index]->setPosition(
        kEyeCentres[index] + Scena::Vec2(kPupilTravel * d.x / length, kPupilTravel * d.y / length));
}
