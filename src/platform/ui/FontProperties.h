// FontProperties: the font members the standard text controls share (label, button, text
// field and area, list box). Sizes are in the framework's unit: N is an em of N pixels; 0 is
// the system size. FontUnit is stored only.
#pragma once

#include <string>

#include "platform/ui/internal/WidgetText.h"

namespace platform {

class FontProperties {
  public:
    virtual ~FontProperties() = default;

    const std::string& FontName() const { return style_.fontName; }
    void SetFontName(const std::string& name);
    float FontSize() const { return style_.fontSize; }
    void SetFontSize(float size);
    int FontUnit() const { return fontUnit_; }
    void SetFontUnit(int unit);
    bool Bold() const { return style_.bold; }
    void SetBold(bool v);
    bool Italic() const { return style_.italic; }
    void SetItalic(bool v);
    bool Underline() const { return style_.underline; }
    void SetUnderline(bool v);

  protected:
    // Called after every change (the control repaints).
    virtual void FontChanged() = 0;
    const internal::TextStyle& Style() const { return style_; }

  private:
    internal::TextStyle style_;
    int fontUnit_ = 0;
};

}  // namespace platform
