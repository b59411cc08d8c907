// Design values that several control groups of the main window share: the page form, the
// label texts and fonts, the white set in code, the list box settings and the flags of each
// kind of control, so that a group's table names only what is its own.
#pragma once

#include <string>
#include <vector>

#include "mainwindow/controls/ControlDesign.h"
#include "platform/ui/Color.h"
#include "platform/ui/DesktopCanvas.h"

namespace design::parts {

// The design form of a page of PagePanel1: its TabPanelIndex.
constexpr int OnPage(int page) { return page + 1; }

// TextAlignment of a label.
constexpr int kAlignDefault = 0, kAlignLeft = 1, kAlignCentre = 2, kAlignRight = 3;

constexpr platform::Color kWhite = Hex(0xFFFFFF), kBlack = Hex(0x000000),
                          kLight = Hex(0xDDDDDD), kBlue = Hex(0x00AEDB), kDark = Hex(0x3C3C3C);

// A single-line, unselectable label in "System" at size (framework unit: pixels).
std::vector<Step> LabelText(const std::string& text, float size, bool bold, int alignment);

// Set in code: a label's white text, a container's white background.
Step WhiteText();
Step WhiteBackground();
// A container's design value: its background colour is not painted.
Step NoBackground();

// A picture toggle's two pictures, off first, each fetched as it is assigned.
std::vector<Step> TogglePictures(platform::Ref<platform::Picture> (*off)(),
                                 platform::Ref<platform::Picture> (*on)());

// A one-column list of rows in "System" 22 with one selectable row, no header and no grid.
std::vector<Step> ListBoxSettings(bool border);

// A Show/Hide switch of the menu editor (the value is the switch's own).
std::vector<Step> ShowHideSwitch(bool value);

// A picture button on a canvas: Paint, then MouseDown.
template <class W>
Control<W> PictureButton(const char* name, const char* parent, int page, Bounds b,
                         unsigned locks, Flags flags,
                         void (W::*paint)(platform::DesktopCanvas*, platform::Graphics&,
                                          const platform::PaintAreas&),
                         bool (W::*down)(platform::DesktopUIControl*, int, int)) {
    return {{.name = name,
             .make = Make<platform::DesktopCanvas>,
             .parent = parent,
             .page = OnPage(page),
             .bounds = b,
             .locks = locks,
             .flags = flags},
            {On(&platform::DesktopCanvas::Paint, paint),
             On(&platform::DesktopUIControl::MouseDown, down)}};
}

}  // namespace design::parts
