/*
 * Decides which listed files count as adverts and which of them a random draw ends on.
 */
#include "mainwindow/Adverts.h"

#include "platform/core/Text.h"

namespace mainwindow {

bool IsAdvertPath(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (path.substr(slash == std::string_view::npos ? 0 : slash + 1).rfind("._", 0) == 0)
        return false;
    return platform::EndsWithIgnoreCase(path, ".jpg") || platform::EndsWithIgnoreCase(path, ".png");
}

int AdvertToShow(int drawn, int count, const std::function<bool(int)>& tooLarge) {
    for (int k = 0; k < count; ++k) {
        // With 5 adverts and a draw of 3, the order tried is 3, 4, 0, 1, 2.
        const int i = (drawn + k) % count;
        if (!tooLarge(i)) return i;
    }
    return -1;
}

}  // namespace mainwindow
