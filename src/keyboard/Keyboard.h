// Keyboard: the on-screen keyboard of the search page: four row canvases of eleven key
// canvases each. Every key draws its label from Keys and SizeList and reports a touch by
// setting KeyValue to its value and raising KeyPressed.
#pragma once

#include <cstdint>
#include <string>

#include "keyboard/KeyNumbers.h"
#include "platform/core/Array.h"
#include "platform/core/Event.h"
#include "platform/core/Pair.h"
#include "platform/core/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopContainer.h"

class Keyboard : public platform::DesktopContainer {
  public:
    using KeyList = platform::Array<platform::Ref<platform::Pair>>;
    using SizeArray = platform::Array<int32_t>;

    Keyboard();

    // The value of the last key pressed; kept until the next press.
    const std::string& KeyValue() const { return mKeyValue; }
    void SetKeyValue(const std::string& v) { mKeyValue = v; }

    // One entry per key in key order (key N uses entry N - 1): label (Left) and value (Right).
    platform::Ref<KeyList> Keys() const { return mKeys; }
    void SetKeys(const platform::Ref<KeyList>& keys) { mKeys = keys; }
    // The label's font size of each key, in the same order.
    platform::Ref<SizeArray> SizeList() const { return mSizeList; }
    void SetSizeList(const platform::Ref<SizeArray>& sizes) { mSizeList = sizes; }

    // The colours of the key labels, faces and outlines. The keys draw with the copies taken
    // at opening and by LoadColors, so a later change shows only after LoadColors.
    platform::Color TextColor() const { return mTextColor; }
    void SetTextColor(platform::Color c) { mTextColor = c; }
    platform::Color BackColor() const { return mBackColor; }
    void SetBackColor(platform::Color c) { mBackColor = c; }
    platform::Color BorderColor() const { return mBorderColor; }
    void SetBorderColor(platform::Color c) { mBorderColor = c; }

    // Takes the public colours into the drawing copies; does not repaint.
    void LoadColors();
    // Installs the built-in English key set (44 entries in both lists) and the main window's
    // built-in captions; does not repaint.
    void LoadDefaults();
    // Applies the language file at path (a full native path) to the keys and the main
    // window's captions; a missing, unreadable or malformed file gives the built-in set.
    // Asks for a repaint.
    void Load(const std::string& path);
    // As Load, with the file read on a thread of its own, since it may lie on a stick or a
    // share that stalls: the keys stay as they are until the read answers, and a later Load or
    // LoadLater wins over a read still under way. A path that names no file raises here.
    void LoadLater(const std::string& path);

    platform::Event<void(Keyboard*)> KeyPressed;

    // The rows and keys, found by the names they were registered under (Nil when absent).
    platform::Ref<platform::DesktopCanvas> Row1() const;
    platform::Ref<platform::DesktopCanvas> Row2() const;
    platform::Ref<platform::DesktopCanvas> Row3() const;
    platform::Ref<platform::DesktopCanvas> Row4() const;
#define ZELVORA_KEY_ACCESSOR(n) platform::Ref<platform::DesktopCanvas> Key##n() const;
    ZELVORA_KEYBOARD_KEYS(ZELVORA_KEY_ACCESSOR)
#undef ZELVORA_KEY_ACCESSOR
    // Row r (1 to 4) and key n (1 to 44) by number.
    platform::Ref<platform::DesktopCanvas> RowCanvas(int r) const;
    platform::Ref<platform::DesktopCanvas> KeyCanvas(int n) const;
    // The size in pixels per em key n's caption is drawn at: its entry of SizeList, or
    // smaller when the caption is too wide for the inside of the key's rim.
    double KeyCaptionSize(int n) const;

    // Each key's paint and press handlers, bound to that key's canvas alone.
#define ZELVORA_KEY_HANDLERS(n)                                                 \
    void Key##n##_Paint(platform::DesktopCanvas* sender, platform::Graphics& g, \
                        const platform::PaintAreas& areas);                     \
    bool Key##n##_MouseDown(platform::DesktopUIControl* sender, int x, int y);
    ZELVORA_KEYBOARD_KEYS(ZELVORA_KEY_HANDLERS)
#undef ZELVORA_KEY_HANDLERS

  protected:
    void Layout() override;
    void CreateControls() override;
    virtual void _CreateControls0();
    virtual void _CreateControls1();

    void Event_Opening() override;
    void Event_Resized() override;
    void Event_Resizing() override {}
    void Event_Paint(platform::Graphics&, const platform::PaintAreas&) override {}

  private:
    uint64_t loads_ = 0;  // counts Load and LoadLater: a read answers only for the latest

    using PaintHandler = void (Keyboard::*)(platform::DesktopCanvas*, platform::Graphics&,
                                            const platform::PaintAreas&);
    using PressHandler = bool (Keyboard::*)(platform::DesktopUIControl*, int, int);
    // One row or key of the construction; a row has no parent and no handlers.
    struct ControlDesign {
        const char* name;
        const char* parent;
        int left, top, width, height, tabIndex;
        bool transparent, allowFocusRing, allowAutoDeactivate;
        PaintHandler paint;
        PressHandler press;
    };
    void CreateControl(const ControlDesign& d);
    void PaintKey(int key, platform::DesktopCanvas& canvas, platform::Graphics& g);
    bool PressKey(platform::DesktopUIControl& canvas);

    std::string mKeyValue;
    platform::Ref<KeyList> mKeys;
    platform::Ref<SizeArray> mSizeList;
    platform::Color mxBackColor = platform::Color::RGB(128, 0, 128);
    platform::Color mxBorderColor = platform::Color::RGB(0, 255, 0);
    platform::Color mxTextColor = platform::Color::RGB(0, 255, 0);
    platform::Color mTextColor = platform::Color::RGB(0, 255, 0);
    platform::Color mBackColor = platform::Color::RGB(128, 0, 128);
    platform::Color mBorderColor = platform::Color::RGB(0, 255, 0);
};
