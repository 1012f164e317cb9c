#include "game/scenes/ingame/PlainPresentations.h"

#include "core/level/elements/FreeMapElement.h"
#include "core/level/grid/GridMap.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/units/SteerableUnitManager.h"
#include "core/view/units/PlayerAnimController.h"
#include "core/view/units/SteerableXD.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/nodes/DrawNode.h"
#include "game/scenes/nodes/KivoZOrderHelper.h"
#include "game/scenes/nodes/MediatedSprite.h"

#include <limits>
#include <memory>

namespace {

constexpr float kFramePixels = 160.0f;
constexpr uint32_t kTrapColour = 0xC0392BFF;
constexpr uint32_t kElementColour = 0x8E7CC3FF;
constexpr uint32_t kPlayerColour = 0x2E86C1FF;
constexpr const char* kPlayerFrame = "vivav_idle_01.png";

Scena::Color4F Colour(uint32_t rgba) {
    return Scena::Color4F{static_cast<float>((rgba >> 24) & 0xFF) / 255.0f,
                          static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
                          static_cast<float>((rgba >> 8) & 0xFF) / 255.0f,
                          static_cast<float>(rgba & 0xFF) / 255.0f};
}

float TileSize(const Zaro::GridMap& grid) {
    return static_cast<float>(grid.GetProperties().tileSize);
}

// Animations the plain figure does not have: only its drawing order follows the unit.
class StillFigure final : public Zaro::PlayerAnimController {
public:
    explicit StillFigure(Scena::Node& node) : m_node(node) {}
    void PlayWalkAnimation() override {}
    void PlayIdleAnimation() override {}
    void StopWalkAnimation() override {}
    void StopIdleAnimation() override {}
    bool IsOvertakeStateAnimationPlaying() override { return false; }
    bool IsStateAnimationPlaying() override { return false; }
    bool IsWalkAnimationPlaying() override { return false; }
    bool IsIdleAnimationPlaying() override { return false; }
    void PlayOvertakeStateAnimation(Zaro::PlayerState, Zaro::PlayerState) override {}
    void PlayStateAnimation(Zaro::PlayerState, Zaro::PlayerState) override {}
    void StopStateAnimation(Zaro::PlayerState) override {}
    void ResetState() override {}
    void SetZOrder(int zOrder) override { KivoZOrderHelper::SetLocalZOrder(m_node, zOrder); }
    void UpdateCharacter(const Zaro::Character&, const Zaro::Character&) override {}
    void ReplaceCharacter(const Zaro::Character&) override {}

private:
    Scena::Node& m_node;
};

// The figure owns its presentation, as a character sprite does.
class PlainFigure final : public MediatedSprite {
public:
    static PlainFigure* create(const std::string& frame) {
        return Scena::createWith<PlainFigure>([&](PlainFigure& figure) {
            return Scena::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) != nullptr
                       ? figure.initWithSpriteFrameName(frame)
                       : figure.init();
        });
    }
    const char* getTypeName() const override { return "PlainFigure"; }

    std::unique_ptr<StillFigure> animations;
    std::unique_ptr<Zaro::SteerableXD> presentation;
};

} // namespace

MediatedSprite* MakePlainSprite(const std::string& frame, float tileSize, uint32_t rgba) {
    MediatedSprite* sprite = nullptr;
    if (!frame.empty() &&
        Scena::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) != nullptr) {
        sprite = MediatedSprite::create(frame);
    }
    if (sprite == nullptr) {
        sprite = MediatedSprite::create();
        sprite->setContentSize(Scena::Size(kFramePixels, kFramePixels));
        Scena::DrawNode* square = Scena::DrawNode::create();
        square->drawSolidRect(Scena::Vec2(8.0f, 8.0f),
                              Scena::Vec2(kFramePixels - 8.0f, kFramePixels - 8.0f), Colour(rgba));
        sprite->addChild(square, -1);
    }
    sprite->setScale(tileSize / kFramePixels);
    return sprite;
}

void AddPlainFloor(Scena::Node& mapNode) {
    const Scena::Size size = mapNode.getContentSize();
    Scena::DrawNode* floor = Scena::DrawNode::create();
    floor->drawSolidRect(Scena::Vec2(0.0f, 0.0f), Scena::Vec2(size.width, size.height),
                         Colour(0xE8D9B5FF));
    mapNode.addChild(floor, std::numeric_limits<int>::min());
}

Zaro::SpriteMediator*
PlainMapElement2DFactory::DoCreateWholeTileElement(const Zaro::TileElementProperties& row,
                                                   Zaro::WholeTileMapElement*) {
    return MakePlainSprite(row.spriteFrameName, TileSize(m_grid), kElementColour)->GetMediator();
}

Zaro::SpriteMediator*
PlainMapElement2DFactory::DoCreateFreeElement(const Zaro::FreeElementProperties& row,
                                              Zaro::FreeMapElement*) {
    return MakePlainSprite(row.spriteFrameName, TileSize(m_grid), kElementColour)->GetMediator();
}

Zaro::NodeMediator* PlainTrap2DFactory::DoCreate(Zaro::Trap*) {
    MediatedSprite* sprite = MakePlainSprite("", TileSize(m_grid), kTrapColour);
    sprite->setOpacity(200);
    return sprite->GetMediator();
}

Zaro::SteerableXD* PlainSteerableXDManager::CreateSteerableXD(uint32_t clientId) {
    PlainFigure* figure = PlainFigure::create(kPlayerFrame);
    if (figure->getSpriteFrame() == nullptr) {
        figure->setContentSize(Scena::Size(kFramePixels, kFramePixels));
        Scena::DrawNode* body = Scena::DrawNode::create();
        body->drawSolidCircle(Scena::Vec2(kFramePixels / 2, kFramePixels / 2), kFramePixels / 3,
                              0.0f, 24, Colour(kPlayerColour));
        figure->addChild(body);
    }
    figure->setScale(0.2f);
    figure->setTag(static_cast<int>(clientId));
    figure->animations = std::make_unique<StillFigure>(*figure);
    Zaro::SteerableUnit& unit = m_units.GetUnit(clientId);
    figure->presentation = std::make_unique<Zaro::SteerableXD>(
        figure->GetMediator(), unit.steerable, m_players.GetPlayerInfo(clientId).character,
        figure->animations.get(), m_zOrders);
    figure->presentation->Init();
    return figure->presentation.get();
}

MediatedSprite* PlainSteerableXDManager::GetCharacter2D(uint32_t clientId) const {
    try {
        auto* mediator = dynamic_cast<KivoNode1Mediator*>(GetSteerableXD(clientId)->GetNode());
        return mediator == nullptr ? nullptr : dynamic_cast<MediatedSprite*>(mediator->GetSprite());
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

void PlainSteerableXDManager::Highlight(MediatedSprite& sprite) {
    Scena::DrawNode* ring = Scena::DrawNode::create();
    const Scena::Size size = sprite.getContentSize();
    ring->drawSolidCircle(Scena::Vec2(size.width / 2, size.height * 0.15f), size.width * 0.35f,
                          0.0f, 32, 1.0f, 0.4f, Scena::Color4F(1.0f, 0.85f, 0.2f, 0.8f));
    sprite.addChild(ring, -1);
}
