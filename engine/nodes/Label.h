#pragma once

#include "engine/nodes/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace Scena {

class FontMeasurer;
class Sprite;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// A line or block of text in a TrueType font, anchored at its centre. Its content size
// follows every change at once.
//
// Metrics come from the font's measurer (FontMeasurer::forFont): the font file's own advances
// and line height when the file exists under the asset root and loads, else fixed metrics
// where every character (a UTF-8 code point) advances 0.5 x the font size and a line is
// 1.25 x the font size high. Every character advances by the additional kerning more, and
// every line by the line spacing. Lines break at '\n' and, when the dimensions give a width,
// before a word that would run past it (a word longer than the width breaks between
// characters). Content size: the widest line (or the dimensions' width) by the lines' height
// (or the dimensions' height), plus twice the outline size on both sides.
class Label : public Node {
public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, const Size& dimensions = Size(),
                                TextHAlignment hAlignment = TextHAlignment::Left,
                                TextVAlignment vAlignment = TextVAlignment::Top);
    Label();
    ~Label() override;
    const char* getTypeName() const override { return "Label"; }
    NodeKind getNodeKind() const override { return NodeKind::Label; }
    using Node::init;
    bool init(const std::string& text, const std::string& fontFile, float fontSize,
              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    const std::string& getFontFile() const { return m_fontFile; }
    float getFontSize() const { return m_fontSize; }
    // The text's own colour, apart from the node colour, which tints it as on any node.
    void setTextColor(const Color4B& color) { m_textColor = color; }
    const Color4B& getTextColor() const { return m_textColor; }
    void enableOutline(const Color4B& color, int size);
    void enableShadow(const Color4B& color, const Size& offset = Size(2, -2), int blur = 0);
    void enableItalics() { m_italics = true; }
    void disableEffects();
    int getOutlineSize() const { return m_outlineSize; }
    const Color4B& getOutlineColor() const { return m_outlineColor; }
    bool isShadowEnabled() const { return m_shadow; }
    const Color4B& getShadowColor() const { return m_shadowColor; }
    const Size& getShadowOffset() const { return m_shadowOffset; }
    bool isItalics() const { return m_italics; }
    void setAdditionalKerning(float kerning);
    float getAdditionalKerning() const { return m_kerning; }
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return m_lineSpacing; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment) { m_vAlignment = alignment; }
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return m_dimensions; }

    // The laid-out lines.
    const std::vector<std::string>& getLines() const { return m_lines; }
    // Where each character of the laid-out lines stands, in the label's space: the left end of
    // its advance and the middle of its line's height. A renderer draws the glyphs there.
    struct LetterPlace {
        char32_t codePoint = 0;
        Vec2 position;
        float advance = 0.0f;
    };
    std::vector<LetterPlace> getLetterPlaces() const;
    int getStringLength() const;
    // The sprite of one letter (counting characters, line breaks left out), placed where the
    // letter is drawn; null out of range. Hiding it hides the letter. The letters are made on
    // first use and made again when the text or the layout changes.
    Sprite* getLetter(int index);

private:
    void layout();
    // The advance of one character (its UTF-8 bytes) and of a run of text, kerning included.
    float characterWidth(const std::string& character) const;
    float codePointWidth(char32_t codePoint) const;
    float textWidth(const std::string& text) const;
    float lineHeight() const;
    void dropLetters();

    std::string m_text;
    std::string m_fontFile;
    float m_fontSize = 12.0f;
    Size m_dimensions;
    TextHAlignment m_hAlignment = TextHAlignment::Left;
    TextVAlignment m_vAlignment = TextVAlignment::Top;
    Color4B m_textColor;
    int m_outlineSize = 0;
    Color4B m_outlineColor;
    bool m_shadow = false;
    Color4B m_shadowColor{0, 0, 0, 255};
    Size m_shadowOffset;
    bool m_italics = false;
    float m_kerning = 0.0f;
    float m_lineSpacing = 0.0f;
    std::shared_ptr<const FontMeasurer> m_measurer;
    std::vector<std::string> m_lines;
    std::vector<Sprite*> m_letters;
};

} // namespace Scena
