/*
 * Breaks text into lines, sizes the node around them and works out where each character stands.
 * Calls that change the text or its metrics store the new value and run `layout`, which drops the
 * letter sprites, rebuilds the lines and sets the content size. Letter places are computed from
 * the stored lines on request, and `getLetter` builds its sprites from those places when first
 * asked.
 */
#include "engine/nodes/Label.h"

#include "engine/assets/FontMeasurer.h"
#include "engine/base/Utf8.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace Scena {

namespace {

// The code points of UTF-8 text, each as its own bytes.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    // The walk moves on only if `utf8SequenceAt` returns at least 1 at each position.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceAt(text, i);
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

} // namespace

// A label measures with fixed metrics until init names its font.
Label::Label() : m_measurer(std::make_shared<FixedFontMeasurer>()) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Label::~Label() {
    // Gives back the references `getLetter` took; the child list holds its own, which the base
    // destructor releases afterwards.
    for (Sprite* letter : m_letters) {
        letter->release();
    }
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment) {
    return createObject<Label>(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

bool Label::init(const std::string& text, const std::string& fontFile, float fontSize,
                 const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (fontSize <= 0.0f || !Node::init()) {
        return false;
    }
    m_fontFile = fontFile;
    m_measurer = FontMeasurer::forFont(fontFile);
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    m_text = text;
    // Runs last because it reads the measurer, font size, dimensions and text stored above.
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    // Setting the same text keeps the existing letter sprites, along with whatever a caller
    // changed on them.
    if (text == m_text) {
        return;
    }
    m_text = text;
    layout();
}

void Label::enableOutline(const Color4B& color, int size) {
    m_outlineColor = color;
    m_outlineSize = std::max(size, 0);
    layout();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int) {
    m_shadow = true;
    m_shadowColor = color;
    // A shadow does not enter the content size, so no layout is needed, unlike for an outline.
    m_shadowOffset = offset;
}

void Label::disableEffects() {
    m_shadow = false;
    m_italics = false;
    m_outlineSize = 0;
    layout();
}

void Label::setAdditionalKerning(float kerning) {
    m_kerning = kerning;
    layout();
}

void Label::setLineSpacing(float spacing) {
    m_lineSpacing = spacing;
    layout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    m_hAlignment = alignment;
    // The line breaks stay the same, but the letter sprites stand at the old places and must be
    // dropped.
    layout();
}

void Label::setDimensions(float width, float height) {
    m_dimensions = Size(width, height);
    layout();
}

// Counts the laid-out lines, so "ab cd" broken at its space has 4 characters, not 5.
int Label::getStringLength() const {
    int count = 0;
    for (const std::string& line : m_lines) {
        count += static_cast<int>(utf8Length(line));
    }
    return count;
}

float Label::characterWidth(const std::string& character) const {
    return codePointWidth(utf8CodePointAt(character, 0));
}

float Label::codePointWidth(char32_t codePoint) const {
    // Kerning follows the last character too: three characters at kerning 2 are 6 wider.
    return m_measurer->advance(codePoint, m_fontSize) + m_kerning;
}

float Label::textWidth(const std::string& text) const {
    float width = 0.0f;
    for (std::size_t at = 0; at < text.size(); at += utf8SequenceAt(text, at)) {
        width += codePointWidth(utf8CodePointAt(text, at));
    }
    return width;
}

float Label::lineHeight() const {
    return m_measurer->lineHeight(m_fontSize) + m_lineSpacing;
}

void Label::layout() {
    dropLetters();
    const float maxWidth = m_dimensions.width;
    const float spaceWidth = characterWidth(" ");
    m_lines.clear();
    std::string paragraph;
    auto wrap = [&](const std::string& text) {
        // Without a width the paragraph stays one line with its spaces untouched.
        if (maxWidth <= 0.0f) {
            m_lines.push_back(text);
            return;
        }
        // Greedy by words; the spaces at a break are dropped.
        std::string line;
        float lineWidth = 0.0f;
        std::string word;
        auto breakLine = [&] {
            m_lines.push_back(line);
            line.clear();
            lineWidth = 0.0f;
        };
        // With characters 10 wide and a width of 50, "ab cde f" gives "ab" and "cde f": 20 + 10 +
        // 30 runs over, while 30 + 10 + 10 just fits.
        auto flushWord = [&] {
            const std::vector<std::string> letters = characters(word);
            const float wordWidth = textWidth(word);
            if (!line.empty() && lineWidth + spaceWidth + wordWidth > maxWidth) {
                breakLine();
            }
            if (!line.empty()) {
                line += ' ';
                lineWidth += spaceWidth;
            }
            for (const std::string& letter : letters) {
                const float letterWidth = characterWidth(letter);
                // Only a word wider than a whole line is split, so rounding in the running sum
                // cannot cut one that fits. A line takes at least one character, however narrow
                // the width.
                if (!line.empty() && lineWidth + letterWidth > maxWidth && wordWidth > maxWidth) {
                    breakLine();
                }
                line += letter;
                lineWidth += letterWidth;
            }
            word.clear();
        };
        for (char c : text) {
            // Comparing bytes is enough here, as no byte of a multi-byte UTF-8 sequence equals a
            // space or a newline.
            if (c == ' ') {
                // The word is empty after a second space in a row: a started line with room still
                // gains the space, an empty line gains nothing.
                flushWord();
            } else {
                word.push_back(c);
            }
        }
        flushWord();
        m_lines.push_back(line);
    };
    for (char c : m_text) {
        if (c == '\n') {
            wrap(paragraph);
            paragraph.clear();
        } else {
            paragraph.push_back(c);
        }
    }
    // The text after the last newline, even if empty: "a\n" gives two lines, and empty text gives
    // one empty line that still has height.
    wrap(paragraph);

    float widest = 0.0f;
    for (const std::string& line : m_lines) {
        widest = std::max(widest, textWidth(line));
    }
    const float width = maxWidth > 0.0f ? maxWidth : widest;
    const float height =
        m_dimensions.height > 0.0f ? m_dimensions.height : float(m_lines.size()) * lineHeight();
    const float outline = 2.0f * float(m_outlineSize);
    setContentSize(Size(width + outline, height + outline));
}

void Label::dropLetters() {
    for (Sprite* letter : m_letters) {
        // The label's own reference keeps the sprite alive through the removal. If the sprite was
        // already taken off the label, `removeChild` does nothing and the release still balances.
        removeChild(letter, true);
        letter->release();
    }
    m_letters.clear();
}

std::vector<Label::LetterPlace> Label::getLetterPlaces() const {
    std::vector<LetterPlace> places;
    const float height = lineHeight();
    const Size size = getContentSize();
    const float outline = float(m_outlineSize);
    for (std::size_t row = 0; row < m_lines.size(); ++row) {
        const std::string& line = m_lines[row];
        const float lineWidth = textWidth(line);
        float x = outline;
        if (m_hAlignment == TextHAlignment::Center) {
            // The line is centred in the area inside the outline: 60 wide in 100 starts 20 in.
            x += (size.width - 2.0f * outline - lineWidth) / 2.0f;
        } else if (m_hAlignment == TextHAlignment::Right) {
            x += size.width - 2.0f * outline - lineWidth;
        }
        // Rows count down from the top because y points up: in a height of 50 with lines of 25,
        // the middles are 37.5 and 12.5.
        const float y = size.height - outline - (float(row) + 0.5f) * height;
        for (std::size_t at = 0; at < line.size(); at += utf8SequenceAt(line, at)) {
            const char32_t codePoint = utf8CodePointAt(line, at);
            const float advance = codePointWidth(codePoint);
            places.push_back({codePoint, Vec2(x, y), advance});
            x += advance;
        }
    }
    return places;
}

Sprite* Label::getLetter(int index) {
    if (index < 0 || index >= getStringLength()) {
        return nullptr;
    }
    if (m_letters.empty()) {
        const float height = lineHeight();
        for (const LetterPlace& place : getLetterPlaces()) {
            Sprite* letter = Sprite::create();
            letter->setContentSize(Size(place.advance, height));
            // A place holds the left end of the advance, so half the advance is added to reach the
            // middle.
            letter->setPosition(place.position.x + 0.5f * place.advance, place.position.y);
            // Held apart from the child list, so that the pointer stays valid if a caller removes
            // the sprite.
            letter->retain();
            addChild(letter);
            m_letters.push_back(letter);
        }
    }
    // Relies on `utf8Length` and the walk in `getLetterPlaces` counting the same characters.
    return m_letters[static_cast<std::size_t>(index)];
}

} // namespace Scena
