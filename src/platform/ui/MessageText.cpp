#include "platform/ui/MessageText.h"

namespace platform {

MessageText SplitMessageText(const std::string& text) {
    size_t end = text.find('\n');
    if (end == std::string::npos) return {text, ""};
    MessageText out{text.substr(0, end), ""};
    // The blank line between heading and explanation is the dialog's own spacing.
    size_t rest = text.find_first_not_of('\n', end);
    if (rest != std::string::npos) out.explanation = text.substr(rest);
    return out;
}

}  // namespace platform
