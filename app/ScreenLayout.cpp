/*
 * Keeps the current layout behind a pointer that is never null: g_noLayout, whose methods do
 * nothing, stands in when none is installed, so users of Current need no check.
 */
#include "app/ScreenLayout.h"

namespace {

class NoScreenLayout final : public ScreenLayout {
public:
    void SetResolution(int, int) override {}
    void SetBorderlessFullScreen() override {}
    void SetFullScreen() override {}
};

NoScreenLayout g_noLayout;
ScreenLayout* g_layout = &g_noLayout;

} // namespace

ScreenLayout& ScreenLayout::Current() {
    return *g_layout;
}

void ScreenLayout::Install(ScreenLayout* layout) {
    g_layout = layout != nullptr ? layout : &g_noLayout;
}
