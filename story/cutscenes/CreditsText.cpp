/*
 * Keeps the credits text in one table, shared by every caller through a read-only reference that
 * stays valid until the program ends.
 */
#include "story/cutscenes/CreditsText.h"

const std::vector<CreditsSection>& CreditsSections() {
    // Line breaks inside a field separate its lines. Neighbouring string literals without a comma
    // are joined into one field, so each literal must carry its own line break, and the comma
    // after the heading is what splits a section into heading and names.
    static const std::vector<CreditsSection> sections{
        {"Creator, Director, Developer,\nChief of Everything",
         "The Velmora developers\nwho also made the coffee"},
        {"Artists", "The Velmora art tool\nits drawing styles\nand everyone who tuned them"},
        {"Composer", "The synthesiser of Velmora Music Works"},
        {"Publisher", "Published by the Velmora developers\nfrom their own repository"},
        {"Special Thanks",
         "Everyone who played the first floors\nThe testers of the online rooms\n"
         "The floor builders\nThe people who filed the issues\nThe reviewers of every branch\n"
         "Our families, for their patience\nThe open source communities\n"
         "The makers of our compilers\nThe makers of our sanitizers\n"
         "Every cat that sat on a keyboard\nAnd you, for playing!"},
        {"Attributions", "Sound effects synthesised by the Velmora sound tool\n"
                         "Music synthesised by the Velmora sound tool\n"
                         "The dance music follows a classical melody\n"
                         "in the public domain, played by the sound tool\n"
                         "Every font is DejaVu Sans Bold\n"
                         "by the DejaVu fonts project, under its own licence\n"},
    };
    return sections;
}
