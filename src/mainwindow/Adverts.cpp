#include "mainwindow/Adverts.h"

#include "platform/core/Text.h"

namespace mainwindow {

bool IsAdvertPath(std::string_view path) {
    return platform::EndsWithIgnoreCase(path, ".jpg") || platform::EndsWithIgnoreCase(path, ".png");
}

}  // namespace mainwindow
