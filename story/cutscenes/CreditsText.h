#pragma once

#include <string>
#include <vector>

// One heading of the credits and the lines of names under it.
struct CreditsSection {
    std::string heading;
    std::string names;
};

// The six sections in the order they roll; built on first use.
const std::vector<CreditsSection>& CreditsSections();
