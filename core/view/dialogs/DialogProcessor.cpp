#include "core/view/dialogs/DialogProcessor.h"

namespace Zaro {

namespace {

constexpr char kSeparator[] = "&&";

} // namespace

DialogProcessor::DialogProcessor() : m_lines(1) {}

void DialogProcessor::SetDialog(const std::string& text) {
    m_lines.clear();
    m_current = 0;
    std::size_t start = 0;
    for (std::size_t found = text.find(kSeparator); found != std::string::npos;
         found = text.find(kSeparator, start)) {
        m_lines.push_back(text.substr(start, found - start));
        start = found + 2;
    }
    // A text that ends with the separator has no empty last line; an empty text is one empty
    // line.
    if (start < text.size() || m_lines.empty()) {
        m_lines.push_back(text.substr(start));
    }
}

void DialogProcessor::NextLine() {
    if (!Ended()) {
        ++m_current;
    }
}

} // namespace Zaro
