/*
 * Turns property-list text into a tree of values by recursive descent, and picks the numbers out
 * of geometry strings. One cursor moves forward through the text: a value opens its tag, then
 * either takes its text or reads its children by calling itself one level deeper. A false from any
 * step travels straight up, and the half-filled tree is dropped, so a caller gets a whole tree or
 * null. The tree owns copies of its strings and does not depend on the input once parsing has
 * ended.
 */
#include "engine/assets/PropertyList.h"

#include <charconv>
#include <cstdlib>

namespace Scena {

namespace {

// The root is depth 0. The limit bounds the recursion here and, with it, the nested destruction of
// the finished tree.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxDocument = 64u << 20;

// A cursor over the document; every read checks the end.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    // The plist wrapper is optional: a document whose root is directly a value such as <dict> is
    // read too. Inside a wrapper there must be exactly one value, since the closing tag has to
    // follow it.
    bool parseDocument(PropertyListValue& out) {
        skipProlog();
        if (!startsWith("<plist")) {
            return parseValue(out, 0) && true;
        }
        if (!skipPast(">")) {
            return false;
        }
        skipSpace();
        if (!parseValue(out, 0)) {
            return false;
        }
        skipSpace();
        return startsWith("</plist>");
    }

private:
    // The cursor never passes the end of the text, which substr needs in order not to throw. At
    // the end it gives an empty view, which matches none of the prefixes asked for.
    bool startsWith(std::string_view prefix) const {
        return m_text.substr(m_pos, prefix.size()) == prefix;
    }
    void skipSpace() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\n' ||
                                         m_text[m_pos] == '\r' || m_text[m_pos] == '\t')) {
            ++m_pos;
        }
    }
    bool skipPast(std::string_view marker) {
        const std::size_t at = m_text.find(marker, m_pos);
        if (at == std::string_view::npos) {
            return false;
        }
        m_pos = at + marker.size();
        return true;
    }
    // The XML declaration, the document type and comments before the root.
    void skipProlog() {
        // An unclosed construct leaves the cursor where it stands, and the value parser then fails
        // on it, so no error has to be reported from here.
        for (;;) {
            skipSpace();
            if (startsWith("<?")) {
                if (!skipPast("?>")) {
                    return;
                }
            } else if (startsWith("<!--")) {
                // Tested before the plain "<!" case because a comment may hold a '>' of its own,
                // which would end the skip too early.
                if (!skipPast("-->")) {
                    return;
                }
            } else if (startsWith("<!")) {
                if (!skipPast(">")) {
                    return;
                }
            } else {
                return;
            }
        }
    }
    // Reads "<name>" or "<name/>" and says which.
    bool openTag(std::string& name, bool& empty) {
        skipSpace();
        while (startsWith("<!--")) {
            if (!skipPast("-->")) {
                return false;
            }
            skipSpace();
        }
        // A closing tag is refused here, so a <key> followed directly by </dict> fails for want of
        // a value.
        if (!startsWith("<") || startsWith("</")) {
            return false;
        }
        const std::size_t end = m_text.find('>', m_pos);
        if (end == std::string_view::npos) {
            return false;
        }
        std::string_view inside = m_text.substr(m_pos + 1, end - m_pos - 1);
        empty = !inside.empty() && inside.back() == '/';
        if (empty) {
            inside.remove_suffix(1);
        }
        // Attributes are dropped: "<array id='1'>" gives "array". With no space, find returns npos
        // and the whole text is the name. In "<true />" the slash is already gone, and the space
        // that remains ends the name.
        name = std::string(inside.substr(0, inside.find(' ')));
        m_pos = end + 1;
        return !name.empty();
    }
    bool closeTag(const std::string& name) {
        skipSpace();
        while (startsWith("<!--")) {
            if (!skipPast("-->")) {
                return false;
            }
            skipSpace();
        }
        const std::string tag = "</" + name + ">";
        if (!startsWith(tag)) {
            return false;
        }
        m_pos += tag.size();
        return true;
    }
    // Text up to the closing tag, with the five standard entities decoded.
    bool text(const std::string& name, std::string& out) {
        // Takes the first closing tag of that name, so text elements cannot nest. The cursor ends
        // up past that tag, and the caller must not call closeTag as well.
        const std::string tag = "</" + name + ">";
        const std::size_t end = m_text.find(tag, m_pos);
        if (end == std::string_view::npos) {
            return false;
        }
        const std::string_view raw = m_text.substr(m_pos, end - m_pos);
        m_pos = end + tag.size();
        out.clear();
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out.push_back(raw[i]);
                continue;
            }
            static constexpr std::pair<std::string_view, char> kEntities[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool decoded = false;
            for (const auto& [entity, ch] : kEntities) {
                if (raw.substr(i, entity.size()) == entity) {
                    out.push_back(ch);
                    // Steps over the whole entity (the loop adds the last one), so decoded text is
                    // not decoded again: "&amp;lt;" gives "&lt;" and not "<".
                    i += entity.size() - 1;
                    decoded = true;
                    break;
                }
            }
            if (!decoded) {
                // An unknown entity stays as written: only its '&' is added here, and the
                // following characters are copied by the next rounds.
                out.push_back('&');
            }
        }
        return true;
    }
    bool parseValue(PropertyListValue& out, int depth) {
        if (depth > kMaxDepth) {
            return false;
        }
        std::string name;
        bool empty = false;
        if (!openTag(name, empty)) {
            return false;
        }
        if (name == "true" || name == "false") {
            out.kind = PropertyListValue::Kind::Bool;
            out.flag = name == "true";
            // Both <true/> and <true></true> are accepted.
            return empty || closeTag(name);
        }
        if (name == "dict" || name == "array") {
            const bool dictionary = name == "dict";
            out.kind =
                dictionary ? PropertyListValue::Kind::Dictionary : PropertyListValue::Kind::Array;
            if (empty) {
                return true;
            }
            for (;;) {
                skipSpace();
                // The closing tag must carry the container's own name, so </array> at the end of a
                // dict is an error.
                if (startsWith("</")) {
                    return closeTag(name);
                }
                std::string key;
                if (dictionary) {
                    std::string keyTag;
                    bool keyEmpty = false;
                    if (!openTag(keyTag, keyEmpty) || keyTag != "key") {
                        return false;
                    }
                    if (!keyEmpty && !text("key", key)) {
                        return false;
                    }
                }
                PropertyListValue item;
                if (!parseValue(item, depth + 1)) {
                    return false;
                }
                // A key is added for array items too, though it is empty, so that keys and values
                // stay the same length and share their indexes.
                out.keys.push_back(std::move(key));
                out.values.push_back(std::move(item));
            }
        }
        if (name == "string" || name == "data" || name == "date" || name == "integer" ||
            name == "real") {
            std::string content;
            if (!empty && !text(name, content)) {
                return false;
            }
            if (name == "integer" || name == "real") {
                out.kind = PropertyListValue::Kind::Number;
                out.number = std::strtod(content.c_str(), nullptr);
            } else {
                out.kind = PropertyListValue::Kind::String;
            }
            // Numbers keep their source text as well as the parsed value.
            out.text = std::move(content);
            return true;
        }
        return false;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace

const PropertyListValue* PropertyListValue::find(std::string_view key) const {
    if (kind != Kind::Dictionary) {
        return nullptr;
    }
    // A linear search in file order, so the first of two equal keys wins. The pointer leads into
    // this value's own storage and is good only while that stays alive and unchanged.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) {
            return &values[i];
        }
    }
    return nullptr;
}

std::unique_ptr<PropertyListValue> parsePropertyList(std::string_view xml) {
    if (xml.size() > kMaxDocument) {
        return nullptr;
    }
    auto value = std::make_unique<PropertyListValue>();
    Reader reader(xml);
    if (!reader.parseDocument(*value)) {
        return nullptr;
    }
    return value;
}

// Scans for characters that can start a number and passes over the rest, so braces, commas and
// spaces all separate alike: "{{1,2},{3,4}}" gives 1, 2, 3, 4. Callers check the count themselves,
// as a short or empty list is not reported as an error.
std::vector<float> parseNumberList(std::string_view text, std::size_t max) {
    std::vector<float> numbers;
    std::size_t i = 0;
    while (i < text.size() && numbers.size() < max) {
        const char c = text[i];
        if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.') {
            float value = 0.0f;
            const char* begin = text.data() + i;
            // from_chars takes no leading '+', so for "+5" the sign fails, is stepped over below,
            // and 5 is read on the next round.
            const auto result = std::from_chars(begin, text.data() + text.size(), value);
            if (result.ec == std::errc() && result.ptr != begin) {
                numbers.push_back(value);
                i = static_cast<std::size_t>(result.ptr - text.data());
                continue;
            }
        }
        ++i;
    }
    return numbers;
}

} // namespace Scena
