#include "frontend/screens/credits/CreditsLinks.h"

// The project's own pages. The stores list no Velmora build yet, so their buttons lead to the
// download page of the project's site.
const std::array<CreditsLink, 8> g_creditsLinks{{
    {"steam.png", "https://velmora.example.org/download#desktop"},
    {"android.png", "https://velmora.example.org/download#android"},
    {"apple.png", "https://velmora.example.org/download#apple"},
    {"website.png", "https://velmora.example.org/"},
    {"twitter.png", "https://velmora.example.org/news"},
    {"facebook.png", "https://velmora.example.org/community"},
    {"discord.png", "https://velmora.example.org/chat"},
    {"tumblr.png", "https://velmora.example.org/blog"},
}};

std::string_view CreditsLinkOf(std::string_view frame) {
    for (const CreditsLink& link : g_creditsLinks) {
        if (link.frame == frame) {
            return link.address;
        }
    }
    return {};
}
