#pragma once

#include "game/characters/Character2D.h"
#include "game/characters/CharacterAnimHelper.h"

#include <array>
#include <memory>
#include <string>

namespace Scena {
class DrawNode;
class FiniteTimeAction;
class Node;
} // namespace Scena

class DeathExplodeFrame2D;
class ResetableSprite;

// Vivav, the one character kind (kind 0): a costume chosen by the colour's frame prefix, a
// hat that follows every frame, a soft shadow, and the run, idle, fall, spiked, explode, zap,
// sugar-rush and win animations. Sounds are positional. Main thread only.
//
// A colour without a costume is drawn as colour 0 and a hat without pictures as none, each
// with a warning; the record itself is left as it came.
class Vivav2D : public Character2D {
public:
    // Null when the still frame cannot be shown.
    static Vivav2D* create(const Zaro::Character& character, Zaro::Steerable& unit,
                           Zaro::ZOrderManager& zOrders, Character2DReplacer* replacer);
    ~Vivav2D() override;

    void Refresh() override;
    void Reset() override;
    // Run, idle, explode, spiked and sugar rush give fresh copies of cached animations; zap
    // the cached action itself; fall and win are built anew.
    Scena::FiniteTimeAction* CreateRunAnimation() override;
    Scena::FiniteTimeAction* CreateIdleAnimation() override;
    Scena::FiniteTimeAction* CreateFall0Animation() override;
    Scena::FiniteTimeAction* CreateSpikedAnimation() override;
    Scena::FiniteTimeAction* CreateExplodeAnimation() override;
    Scena::FiniteTimeAction* CreateSugarRushAnimation() override;
    Scena::FiniteTimeAction* CreateZapAnimation() override;
    Scena::FiniteTimeAction* CreateWinAnimation() override;
    // Draws the record's hat; callers set the record first.
    void SetHat(Zaro::Hat hat) override;
    void SetColor(unsigned char colour) override;
    void SetStaticPose() override;

    void setScaleX(float scaleX) override;

    // The spiked body with a given hat list, or with the worn hat.
    Scena::FiniteTimeAction* CreateButtHoldLegKicks(const CharacterAnimHelper::HatSprites& hat);
    Scena::FiniteTimeAction* CreateButtHoldLegKicks();

    void HideShadow();
    void ShowShadow();
    void CreateExplodeSprite();
    void AddExplodeSprite();
    void CreateFallSprite();
    Scena::FiniteTimeAction* CreateTextAnim(const std::string& text);
    // Drops every cached animation and the explosion.
    void Release();

    const std::string& GetPrefix() const { return m_prefix; }
    const CharacterAnimHelper::HatSprites& GetHat() const { return m_hat; }
    const CharacterAnimHelper::HatSprites& GetHatCopies() const { return m_hatCopies; }
    Scena::Node* GetExplosion() const { return m_explosion; }
    ResetableSprite* GetBodyDummy() const { return m_bodyDummy; }
    Scena::DrawNode* GetShadow() const { return m_shadow; }

private:
    Vivav2D(const Zaro::Character& character, Zaro::Steerable& unit, Zaro::ZOrderManager& zOrders,
            Character2DReplacer* replacer);
    bool InitVivav();
    void DropAnimations();
    void PreloadAudio();
    void AddShadow();
    void AddSingleSpriteHat(const std::string& frameName, const Scena::Vec2& point);
    void AddFrontBackHat(const std::string& frontFrame, const std::string& backFrame,
                         const Scena::Vec2& point);
    // The costume of the colour, or the plain one with a warning.
    std::string PrefixOf(unsigned char colour) const;
    std::vector<std::string> Prefixed(const std::vector<std::string>& names) const;
    Scena::Vec2 HalfHatSize() const;
    void BuildRun();
    void BuildIdles();
    void BuildExplode();
    void BuildSpiked();
    void BuildZap();
    void PlayRandom(const std::vector<std::string>& clips);
    // The cached actions are retained; setting one releases the old.
    static void Cache(Scena::FiniteTimeAction*& slot, Scena::FiniteTimeAction* action);

    std::string m_prefix;
    std::unique_ptr<DeathExplodeFrame2D> m_deathFrame;
    ResetableSprite* m_bodyDummy = nullptr;
    Scena::Node* m_explosion = nullptr;
    Scena::FiniteTimeAction* m_run = nullptr;
    std::array<Scena::FiniteTimeAction*, 3> m_idles{};
    Scena::FiniteTimeAction* m_explode = nullptr;
    Scena::FiniteTimeAction* m_spiked = nullptr;
    Scena::FiniteTimeAction* m_sugarRush = nullptr;
    Scena::FiniteTimeAction* m_zap = nullptr;
    CharacterAnimHelper::HatSprites m_hat;
    CharacterAnimHelper::HatSprites m_hatCopies;
    Scena::DrawNode* m_shadow = nullptr;
};
