#pragma once

#include <array>
#include <string_view>

// The page each link button of the credits opens, by the button's picture.
struct CreditsLink {
    std::string_view frame;
    std::string_view address;
};

extern const std::array<CreditsLink, 8> g_creditsLinks;

// The address of a button's picture; empty for a picture without a page.
std::string_view CreditsLinkOf(std::string_view frame);
