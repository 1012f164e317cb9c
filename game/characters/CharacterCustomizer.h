#pragma once

#include "core/level/grid/GridMap.h"
#include "core/session/records/Hat.h"
#include "core/units/Steerable.h"
#include "core/view/zorder/ZOrderCalculator.h"
#include "engine/nodes/Node.h"
#include "game/characters/Character2DFactory.h"
#include "ui/layout/Layoutable.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Scena {
class Button;
class Label;
} // namespace Scena

namespace Zaro {
struct CollectableData;
}

class Character2D;

// The panel where the player picks the look of their character: the character, one of the
// hats they have collected (the hat button opens the paged hat collection instead) and one
// of the six costume colourings, over a preview that plays a random pose every 5 s. It edits
// the saved character in place and writes "character.bin" when it leaves the scene. Main
// thread only.
//
// A saved colour without a costume shows as the first one, and a collected element kind that
// is no hat is left out of the list, each with a warning; the saved record is mended by the
// first change the player makes.
class CharacterCustomizer : public Scena::Node, public Layoutable {
public:
    struct HatString {
        Zaro::Hat hat{};
        std::string name;
    };

    // The character kinds and the costume names.
    static const std::vector<std::pair<unsigned char, std::string>> characterStrings;
    static const std::vector<std::string> colorStrings;

    // The data is read, not copied, and must outlive the customizer. Null when the node
    // cannot be initialised.
    static CharacterCustomizer* create(const Zaro::CollectableData& collected);
    ~CharacterCustomizer() override;

    void onExit() override;
    void update(float dt) override;
    void Layout() override;

    void CreateMainPanel();
    void SetupCharSelectArrows();
    void SetupHatArrows();
    void SetupColorArrows();
    void UpdateChar();
    void PlayRandomAction();
    void CreateHatCollectionPanel();
    void SetCharacterIndex();
    void SetHatIndex();
    void RemoveMainNode();

    Scena::Node* GetMainPanel() const { return m_mainPanel; }
    Character2D* GetPreview() const { return m_preview; }
    const std::vector<HatString>& GetOwnedHats() const { return m_ownedHats; }
    Scena::Button* GetHatButton() const { return m_hatButton; }
    Scena::Label* GetColorName() const { return m_colorName; }
    Scena::Label* GetCharacterName() const { return m_characterName; }
    // Left and right arrows of the character, hat and colour rows.
    Scena::Button* GetArrow(int row, bool right) const;
    int GetHatIndex() const { return m_hatIndex; }
    int GetColorIndex() const { return m_colorIndex; }

private:
    explicit CharacterCustomizer(const Zaro::CollectableData& collected);
    bool InitCustomizer();
    Scena::Button* MakeArrow(bool right);
    Scena::Label* MakeHeading(const std::string& text);
    void ForgetPreview();

    const Zaro::CollectableData& m_collected;
    Zaro::GridMap m_grid;
    Zaro::ZOrderCalculator m_zOrders{m_grid};
    Character2DFactory m_factory{m_zOrders};
    Zaro::Steerable m_unit;
    Scena::Node* m_mainPanel = nullptr;
    Scena::Label* m_title = nullptr;
    Scena::Label* m_characterHeading = nullptr;
    Scena::Label* m_hatHeading = nullptr;
    Scena::Label* m_colorHeading = nullptr;
    Scena::Button* m_characterLeft = nullptr;
    Scena::Button* m_characterRight = nullptr;
    Scena::Button* m_hatLeft = nullptr;
    Scena::Button* m_hatRight = nullptr;
    Scena::Button* m_colorLeft = nullptr;
    Scena::Button* m_colorRight = nullptr;
    Scena::Label* m_characterName = nullptr;
    Scena::Button* m_hatButton = nullptr;
    Scena::Label* m_colorName = nullptr;
    Character2D* m_preview = nullptr;
    std::vector<HatString> m_ownedHats;
    int32_t m_hatIndex = 0;
    int32_t m_colorIndex = 0;
    int32_t m_characterIndex = 0;
    float m_actionTimer = 0.0f;
};
