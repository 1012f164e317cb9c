#pragma once

#include "engine/nodes/Node.h"

#include <cstdint>
#include <string>

namespace Scena {
class Label;
} // namespace Scena

// The credits over a dark purple field, in a 2560 x 1440 area with its origin at the lower-left
// corner; the showing scene scales the node to the screen. The menu kind scrolls the credits
// text up again and again; the end-of-story kind pops a question mark onto "To be
// continued...", scrolls once through the text, two columns of captioned pictures and a
// thank-you text, and stops with the thank-you text at the centre. Main thread only.
class CutsceneCredits : public Scena::Node {
public:
    enum Type : int32_t {
        MenuCredits = 0,
        EndOfStoryCredits = 1,
    };

    static constexpr float kWidth = 2560.0f;
    static constexpr float kHeight = 1440.0f;
    static constexpr float kScrollSeconds = 30.0f;

    static CutsceneCredits* create(Type type);
    ~CutsceneCredits() override;
    using Scena::Node::init;
    bool init(Type type);
    const char* getTypeName() const override { return "CutsceneCredits"; }

    // Starts the movement of the kind; called once, after the node is added.
    void Play();

    void SetupMainText();
    void SetupToBeContinued();
    void SetupThankYou();
    void SetupSideShows();
    // The picture with its caption under it.
    Scena::Node* CreateSideSprite(const std::string& frame, const std::string& caption);
    Scena::Node* CreateSideSprite(Scena::Node* node, const std::string& caption);

    Type GetType() const { return m_type; }
    Scena::Node* GetContent() const { return m_content; }
    // Content y of the end of the text; in the end-of-story kind the thank-you text's y.
    float GetCursor() const { return m_cursor; }
    Scena::Label* GetQuestionMark() const { return m_questionMark; }

private:
    Scena::Node* m_content = nullptr;
    float m_cursor = 0.0f;
    Scena::Label* m_questionMark = nullptr;
    Type m_type = MenuCredits;
};
