/*
 * Packs recurring control settings into lists of steps, which control descriptions place in their
 * .code and .values fields. The functions only pair setters with arguments and return the result;
 * they receive no control and keep no state, so they can be called in any order. A change to a
 * fixed value here reaches each description that uses the function.
 */
#include "mainwindow/controls/DesignParts.h"

#include "controls/FlatToggleButton.h"
#include "controls/FlatToggleSwitch.h"
#include "platform/ui/DesktopContainer.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopListBox.h"

using platform::DesktopContainer;
using platform::DesktopLabel;
using platform::DesktopListBox;

namespace design::parts {

// Only text, size, bold and alignment vary; the other five settings are the same for each label.
// The colour is left out, so callers add WhiteText separately, as PanelLabel does in .code.
std::vector<Step> LabelText(const std::string& text, float size, bool bold, int alignment) {
    return {Set(&DesktopLabel::SetText, text),
            Set(&DesktopLabel::SetFontName, "System"),
            Set(&DesktopLabel::SetFontSize, size),
            Set(&DesktopLabel::SetBold, bold),
            Set(&DesktopLabel::SetItalic, false),
            Set(&DesktopLabel::SetUnderline, false),
            Set(&DesktopLabel::SetTextAlignment, alignment),
            Set(&DesktopLabel::SetMultiline, false),
            Set(&DesktopLabel::SetSelectable, false)};
}

Step WhiteText() { return Set(&DesktopLabel::SetTextColor, platform::ColorGroup(kWhite)); }

Step WhiteBackground() {
    return Set(&DesktopContainer::SetBackgroundColor, platform::ColorGroup(kWhite));
}

// Addresses the has-background flag, a different property from the colour that WhiteBackground
// sets. The Switch helper of the menu editor uses both.
Step NoBackground() { return Set(&DesktopContainer::SetHasBackgroundColor, false); }

// Takes functions that return pictures, not the pictures themselves, and hands them on uncalled.
// The off picture comes first; both parameters have the same type, so the compiler won't notice a
// swap.
std::vector<Step> TogglePictures(platform::Ref<platform::Picture> (*off)(),
                                 platform::Ref<platform::Picture> (*on)()) {
    return {SetPicture(&FlatToggleButton::SetOffImage, off),
            SetPicture(&FlatToggleButton::SetOnImage, on)};
}

// The border is the only choice left to the caller; the list has one column and no header.
std::vector<Step> ListBoxSettings(bool border) {
    return {Set(&DesktopListBox::SetColumnCount, 1),
            Set(&DesktopListBox::SetColumnWidths, ""),
            Set(&DesktopListBox::SetHasHeader, false),
            Set(&DesktopListBox::SetHeadingIndex, -1),
            Set(&DesktopListBox::SetDefaultRowHeight, -1),
            Set(&DesktopListBox::SetHasBorder, border),
            Set(&DesktopListBox::SetGridLineStyle, 0),
            Set(&DesktopListBox::SetHasVerticalScrollbar, true),
            Set(&DesktopListBox::SetHasHorizontalScrollbar, false),
            Set(&DesktopListBox::SetAllowAutoHideScrollbars, true),
            Set(&DesktopListBox::SetScrollPosition, 0),
            Set(&DesktopListBox::SetScrollPositionX, 0),
            Set(&DesktopListBox::SetScrollWidth, -1),
            Set(&DesktopListBox::SetFontName, "System"),
            Set(&DesktopListBox::SetFontSize, 22.0f),
            Set(&DesktopListBox::SetBold, false),
            Set(&DesktopListBox::SetItalic, false),
            Set(&DesktopListBox::SetUnderline, false),
            Set(&DesktopListBox::SetRowSelectionType, 0),
            Set(&DesktopListBox::SetRequiresSelection, false),
            Set(&DesktopListBox::SetInitialValue, ""),
            Set(&DesktopListBox::SetAllowResizableColumns, false),
            Set(&DesktopListBox::SetAllowRowDragging, false),
            Set(&DesktopListBox::SetAllowRowReordering, false),
            Set(&DesktopListBox::SetAllowExpandableRows, false),
            Set(&DesktopListBox::SetDropIndicatorVisible, false)};
}

// The start value is the last step, after the texts and colours. With false the switch starts in
// the state whose text is "Hide", as ShowHomeImportButton does.
std::vector<Step> ShowHideSwitch(bool value) {
    return {NoBackground(),
            Set(&FlatToggleSwitch::SetTextTrue, "Show"),
            Set(&FlatToggleSwitch::SetTextFalse, "Hide"),
            Set(&FlatToggleSwitch::SetFontSize, 12),
            Set(&FlatToggleSwitch::SetTextPadding, 6),
            Set(&FlatToggleSwitch::SetTextColor, kDark),
            Set(&FlatToggleSwitch::SetButtonColor, kBlue),
            Set(&FlatToggleSwitch::SetButtonBorderColor, kBlack),
            Set(&FlatToggleSwitch::SetBorderColor, kBlack),
            Set(&FlatToggleSwitch::SetBackColor, kLight),
            Set(&FlatToggleSwitch::SetValue, value)};
}

}  // namespace design::parts
