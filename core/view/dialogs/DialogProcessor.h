#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zaro {

// A dialogue's text cut into lines at every "&&", and the line being shown. There is always
// at least one line: an empty text is one empty line.
class DialogProcessor {
public:
    DialogProcessor();

    // Back to the first line.
    void SetDialog(const std::string& text);
    const std::string& GetCurrentLine() const { return m_lines[m_current]; }
    uint32_t GetLineCount() const { return static_cast<uint32_t>(m_lines.size()); }
    // Stays on the last line.
    void NextLine();
    // True on the last line.
    bool Ended() const { return m_current + 1 >= m_lines.size(); }

private:
    std::vector<std::string> m_lines;
    uint32_t m_current = 0;
};

} // namespace Zaro
