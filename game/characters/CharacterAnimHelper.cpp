/*
 * Keeps counted references to the sprites of a hat and hangs them on a wearer, moving the sprites
 * themselves or making fresh ones. HatSprites retains in Add and releases in ReleaseAll, and its
 * copying, assignment, Remove and destruction go through those two. The attachment functions read
 * the number of sprites in the list to choose between a single picture and a back and front pair.
 */
#include "game/characters/CharacterAnimHelper.h"

#include "app/AudioEngineEx.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/nodes/Sprite.h"

// Copies share the same sprites, with one more reference on each; Clone is the way to get separate
// ones.
CharacterAnimHelper::HatSprites::HatSprites(const HatSprites& other) {
    for (Scena::Sprite* sprite : other.m_sprites) {
        Add(sprite);
    }
}

CharacterAnimHelper::HatSprites&
CharacterAnimHelper::HatSprites::operator=(const HatSprites& other) {
    if (this != &other) {
        // The copy retains the new sprites before the old ones are released, so a sprite that is
        // in both lists never drops to zero references. After the swap the temporary is empty and
        // releases nothing.
        HatSprites copy(other);
        ReleaseAll();
        m_sprites.swap(copy.m_sprites);
    }
    return *this;
}

CharacterAnimHelper::HatSprites::~HatSprites() { ReleaseAll(); }

void CharacterAnimHelper::HatSprites::ReleaseAll() {
    for (Scena::Sprite* sprite : m_sprites) {
        sprite->release();
    }
    m_sprites.clear();
}

void CharacterAnimHelper::HatSprites::Add(Scena::Sprite* sprite) {
    sprite->retain();
    m_sprites.push_back(sprite);
}

void CharacterAnimHelper::HatSprites::SetPosition(const Scena::Vec2& point) {
    for (Scena::Sprite* sprite : m_sprites) {
        sprite->setPosition(point);
    }
}

void CharacterAnimHelper::HatSprites::RunAction(Scena::FiniteTimeAction* action) {
    for (Scena::Sprite* sprite : m_sprites) {
        // An action drives one target at a time, so sprites cannot share the instance.
        sprite->runAction(action->clone());
    }
}

Scena::FiniteTimeAction*
CharacterAnimHelper::HatSprites::CreateFiniteTimeAction(Scena::FiniteTimeAction* action) const {
    if (m_sprites.empty()) {
        return Scena::DelayTime::create(0.0f);
    }
    std::vector<Scena::FiniteTimeAction*> parts;
    for (Scena::Sprite* sprite : m_sprites) {
        // TargetedAction redirects its clone to the hat sprite, so the wearer can run the whole
        // Spawn as part of its own sequence.
        parts.push_back(Scena::TargetedAction::create(sprite, action->clone()));
    }
    return Scena::Spawn::create(parts);
}

void CharacterAnimHelper::HatSprites::Remove() {
    for (Scena::Sprite* sprite : m_sprites) {
        // The list's reference keeps the sprite alive while its parent lets go; ReleaseAll then
        // drops it.
        sprite->removeFromParent();
    }
    ReleaseAll();
}

Scena::Size CharacterAnimHelper::HatSprites::GetContentSize() const {
    return m_sprites.empty() ? Scena::Size() : m_sprites.front()->getContentSize();
}

CharacterAnimHelper::HatSprites CharacterAnimHelper::HatSprites::Clone() const {
    HatSprites clones;
    for (Scena::Sprite* sprite : m_sprites) {
        Scena::Sprite* clone = Scena::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
        if (clone == nullptr) {
            continue;
        }
        clone->setNodeToParentTransform(sprite->getNodeToParentTransform());
        clones.Add(clone);
    }
    return clones;
}

std::vector<std::string>
CharacterAnimHelper::GetPrefixedFrameNames(const std::string& prefix,
                                           const std::vector<std::string>& names) {
    std::vector<std::string> prefixed;
    prefixed.reserve(names.size());
    for (const std::string& name : names) {
        prefixed.push_back(prefix + name);
    }
    return prefixed;
}

void CharacterAnimHelper::PreloadSfxClips(const std::vector<std::string>& clips) {
    for (const std::string& clip : clips) {
        AudioEngineEx::Preload(clip);
    }
}

void CharacterAnimHelper::AddHatToSprite(const HatSprites& hat, Scena::Node* target,
                                         const Scena::Vec2& point) {
    const std::vector<Scena::Sprite*>& sprites = hat.GetSprites();
    // The list order is back, then front, hence the swapped indices. Any count other than one or
    // two attaches nothing.
    if (sprites.size() == 2) {
        AddFrontBackAttachment(target, sprites[1], sprites[0], point);
    } else if (sprites.size() == 1) {
        AddSingleAttachment(target, sprites[0], point);
    }
}

namespace {

// A hat sprite moves to its new wearer.
void Adopt(Scena::Node* target, Scena::Sprite* sprite, int localZOrder) {
    if (sprite->getParent() != nullptr) {
        // Removal drops the old parent's reference, so an extra one bridges the gap until addChild
        // takes its own. Passing false keeps the sprite's running actions.
        sprite->retain();
        sprite->removeFromParentAndCleanup(false);
        target->addChild(sprite, localZOrder);
        sprite->release();
        return;
    }
    target->addChild(sprite, localZOrder);
}

} // namespace

void CharacterAnimHelper::AddFrontBackAttachment(Scena::Node* target, Scena::Sprite* front,
                                                 Scena::Sprite* back, const Scena::Vec2& point) {
    Adopt(target, front, front->getLocalZOrder());
    Adopt(target, back, -1);
    const Scena::Size frontSize = front->getContentSize();
    const Scena::Size backSize = back->getContentSize();
    // A front picture of 40 by 20 with point (5, 3) lands at (25, 13). A single attachment is
    // placed at the point itself, without the half size.
    front->setPosition(Scena::Vec2(frontSize.width / 2, frontSize.height / 2) + point);
    back->setPosition(Scena::Vec2(backSize.width / 2, backSize.height / 2) + point);
}

void CharacterAnimHelper::AddSingleAttachment(Scena::Node* target, Scena::Sprite* sprite,
                                              const Scena::Vec2& point) {
    Adopt(target, sprite, sprite->getLocalZOrder());
    sprite->setPosition(point);
}

void CharacterAnimHelper::CopyHatToSprite(const HatSprites& hat, Scena::Node* target,
                                          const Scena::Vec2& point) {
    HatSprites copies;
    for (Scena::Sprite* sprite : hat.GetSprites()) {
        if (Scena::Sprite* copy = Scena::Sprite::createWithSpriteFrame(sprite->getSpriteFrame())) {
            copies.Add(copy);
        }
    }
    // The target's child list holds the copies once they are attached, so they outlive the local
    // list. If one of a pair could not be made, the other is attached as a single picture.
    AddHatToSprite(copies, target, point);
}
