#pragma once

#include <functional>
#include <string>

// One mode of the arcade carousel: the button's caption, the text and the picture shown when
// it is expanded, what runs when it expands (and on a refresh), and what runs when the
// expanded button is pressed.
struct ZUIRotateButtonProperties {
    std::string title;
    std::string description;
    // A sprite-frame name.
    std::string image;
    std::function<void()> selectCallback;
    std::function<void()> playCallback;
};
