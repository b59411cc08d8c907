// How a message box's one text becomes a heading and an explanation: the first line is the
// heading, the rest (after the line ends that follow it) the explanation.
#pragma once

#include <string>

namespace platform {

struct MessageText {
    std::string heading;
    std::string explanation;
};

MessageText SplitMessageText(const std::string& text);

}  // namespace platform
