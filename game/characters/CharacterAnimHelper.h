#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace Scena {
class FiniteTimeAction;
class Node;
class Sprite;
} // namespace Scena

// What every character kind shares: costume-prefixed frame lists, sound preloading and the
// hat that rides on a character.
class CharacterAnimHelper {
public:
    CharacterAnimHelper() = delete;

    // The sprites that draw one hat: none, one picture, or the back picture then the front
    // one. The list holds a reference on each sprite, so a hat made ahead of its wearer (the
    // copies a death throws) lives until it is worn.
    class HatSprites {
    public:
        HatSprites() = default;
        HatSprites(const HatSprites& other);
        HatSprites& operator=(const HatSprites& other);
        ~HatSprites();

        void Add(Scena::Sprite* sprite);
        const std::vector<Scena::Sprite*>& GetSprites() const { return m_sprites; }
        bool IsEmpty() const { return m_sprites.empty(); }
        std::size_t GetCount() const { return m_sprites.size(); }

        void SetPosition(const Scena::Vec2& point);
        // A copy of the action on every sprite.
        void RunAction(Scena::FiniteTimeAction* action);
        // One action to run on the wearer that drives every sprite with its own copy of
        // `action`; a delay of 0 s for no hat.
        Scena::FiniteTimeAction* CreateFiniteTimeAction(Scena::FiniteTimeAction* action) const;
        // Takes every sprite out of its parent and empties the list.
        void Remove();
        // The first sprite's, zero for no hat.
        Scena::Size GetContentSize() const;
        // Parentless sprites on the same frames with the same node-to-parent transforms.
        HatSprites Clone() const;

    private:
        void ReleaseAll();

        std::vector<Scena::Sprite*> m_sprites;
    };

    // An empty prefix gives the names as they are.
    static std::vector<std::string> GetPrefixedFrameNames(const std::string& prefix,
                                                          const std::vector<std::string>& names);
    static void PreloadSfxClips(const std::vector<std::string>& clips);

    static void AddHatToSprite(const HatSprites& hat, Scena::Node* target,
                               const Scena::Vec2& point);
    // The back sprite goes behind the target; each is placed at its own half size + point.
    static void AddFrontBackAttachment(Scena::Node* target, Scena::Sprite* front,
                                       Scena::Sprite* back, const Scena::Vec2& point);
    static void AddSingleAttachment(Scena::Node* target, Scena::Sprite* sprite,
                                    const Scena::Vec2& point);
    // As AddHatToSprite, on fresh sprites of the hat's current frames.
    static void CopyHatToSprite(const HatSprites& hat, Scena::Node* target,
                                const Scena::Vec2& point);
};
