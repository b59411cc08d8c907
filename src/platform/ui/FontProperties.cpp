/*
 * Each setter checks the thread first, then stores the value, then calls FontChanged, so an
 * override that reads Style() already sees the new value. Old and new are not compared: setting an
 * equal value notifies too.
 */
#include "platform/ui/FontProperties.h"

#include "platform/ui/internal/ApplicationRuntime.h"

namespace platform {

void FontProperties::SetFontName(const std::string& name) {
    internal::CheckMainThread();
    style_.fontName = name;
    FontChanged();
}

void FontProperties::SetFontSize(float size) {
    internal::CheckMainThread();
    style_.fontSize = size;
    FontChanged();
}

void FontProperties::SetFontUnit(int unit) {
    internal::CheckMainThread();
    fontUnit_ = unit;
    FontChanged();
}

void FontProperties::SetBold(bool v) {
    internal::CheckMainThread();
    style_.bold = v;
    FontChanged();
}

void FontProperties::SetItalic(bool v) {
    internal::CheckMainThread();
    style_.italic = v;
    FontChanged();
}

void FontProperties::SetUnderline(bool v) {
    internal::CheckMainThread();
    style_.underline = v;
    FontChanged();
}

}  // namespace platform
