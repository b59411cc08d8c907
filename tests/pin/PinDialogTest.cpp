// The PIN dialog on the offscreen backend: its frame and keypad, the masked entry of at most
// five digits, "OK" handing back the digest, "X" and the time-out handing back nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "Keypad.h"
#include "pin/AskPin.h"
#include "pin/PinDialog.h"
#include "pin/PinRules.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/Picture.h"
#include "support/OffscreenDriver.h"

namespace fs = std::filesystem;
using platform::DesktopWindow;
using platform::Ref;

namespace {

// Holds the offscreen driver and the dialog opened last. Entry() and TearDown() act on that one
// dialog, so a test that opens a second must finish the first by itself.
class PinDialogTest : public ::testing::Test {
  protected:
    // Builds the dialog without entering its modal loop, so taps go straight to it. The fixture
    // keeps a reference, which lets a test work on a plain PinDialog& for its whole length.
    Ref<PinDialog> Open() {
        dialog_ = DesktopWindow::Make<PinDialog>();
        return dialog_;
    }
    std::string Entry() { return dialog_->TextField1()->Text(); }
    void TearDown() override {
        // Null where the test did not call Open(), as in AQuitEndsTheQuestionWithNoPin; elsewhere
        // the dialog may have closed already.
        if (dialog_) dialog_->Close();
    }

    test::OffscreenDriver driver_;
    Ref<PinDialog> dialog_;
};

TEST_F(PinDialogTest, FrameAndKeypadAsDesigned) {
    PinDialog& d = *Open();
    EXPECT_EQ(d.Width(), 304);
    EXPECT_EQ(d.Height(), 431);
    EXPECT_EQ(d.Type(), DesktopWindow::kTypePlainBox);
    EXPECT_EQ(d.Title(), "Enter pin number");
    EXPECT_FALSE(d.HasCloseButton());
    EXPECT_FALSE(d.Resizeable());
    EXPECT_TRUE(d.HasBackgroundColor());
    EXPECT_EQ(d.Pin(), "");
    // Row by row: "1" "2" "3" / "4" "5" "6" / "7" "8" "9" / "X" "0" "OK".
    const char* rows[4][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"X", "0", "OK"}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            const std::string caption = rows[r][c];
            Ref<platform::DesktopButton> key = caption == "X"    ? d.CancelButton()
                                               : caption == "OK" ? d.OkButton()
                                                                 : d.DigitButton(caption[0]);
            SCOPED_TRACE(caption);
            EXPECT_EQ(key->Caption(), caption);
            // The grid has a pitch of 80 by 75: columns start at 41, 121 and 201, rows at 123,
            // 198, 273 and 348. With keys 63 wide, 17 pixels stay free between columns.
            EXPECT_EQ(key->Left(), 41 + 80 * c);
            EXPECT_EQ(key->Top(), 123 + 75 * r);
            EXPECT_EQ(key->Width(), 63);
            // No key is the default or cancel button, so Return and Escape have nothing to press;
            // ReturnEscapeAndTypedDigitsPressNoKey depends on it.
            EXPECT_FALSE(key->Default());
            EXPECT_FALSE(key->Cancel());
        }
    }
    // The button numbers run one ahead of the digits: Button1 is "0" and Button10 is "9".
    EXPECT_EQ(d.Button1()->Caption(), "0");
    EXPECT_EQ(d.Button10()->Caption(), "9");
    EXPECT_TRUE(d.TextField1()->Password());
    EXPECT_TRUE(d.TextField1()->ReadOnly());
    EXPECT_EQ(d.TextField1()->MaximumCharactersAllowed(), 5);
    EXPECT_EQ(d.TextField1()->Parent().get(), d.Rectangle1().get());
    EXPECT_TRUE(d.MessageLabel()->Multiline());
    EXPECT_EQ(d.CloseTimer()->Period(), 20000);
    EXPECT_EQ(d.CloseTimer()->RunMode(), platform::Timer::Single);
}

TEST_F(PinDialogTest, FiveDigitsAndOkGiveTheirDigest) {
    PinDialog& d = *Open();
    // The leading zeros must survive: the entry is text, and 0071 read as a number would be 71.
    pintest::TapDigits(driver_, d, "0071");
    EXPECT_EQ(Entry(), "0071");
    pintest::TapOk(driver_, d);  // four digits: nothing happens
    EXPECT_FALSE(d.IsClosed());
    EXPECT_EQ(d.Pin(), "");
    EXPECT_EQ(Entry(), "0071");
    pintest::TapDigits(driver_, d, "9");
    pintest::TapOk(driver_, d);
    EXPECT_TRUE(d.IsClosed());
    EXPECT_EQ(d.Pin(), pin::PinDigest("00719"));
}

TEST_F(PinDialogTest, OkWithAnEmptyEntryKeepsTheDialogOpen) {
    PinDialog& d = *Open();
    pintest::TapOk(driver_, d);
    EXPECT_FALSE(d.IsClosed());
    EXPECT_EQ(d.Pin(), "");
}

TEST_F(PinDialogTest, DigitsAfterTheFifthAreDropped) {
    PinDialog& d = *Open();
    pintest::TapDigits(driver_, d, "8642097");
    // Seven taps arrive and the first five win; the late 9 and 7 neither replace nor shift earlier
    // digits.
    EXPECT_EQ(Entry(), "86420");
    pintest::TapOk(driver_, d);
    EXPECT_EQ(d.Pin(), pin::PinDigest("86420"));
}

TEST_F(PinDialogTest, CancelHandsBackNothingEvenAfterFiveDigits) {
    PinDialog& d = *Open();
    pintest::TapDigits(driver_, d, "12345");
    pintest::TapCancel(driver_, d);
    EXPECT_TRUE(d.IsClosed());
    EXPECT_EQ(d.Pin(), "");
}

TEST_F(PinDialogTest, ReturnEscapeAndTypedDigitsPressNoKey) {
    PinDialog& d = *Open();
    pintest::TapDigits(driver_, d, "12");
    pintest::TapControl(driver_, d, *d.TextField1());  // even with the field touched
    // The field is read-only and no button answers to the keyboard here, so the typed 7 must not
    // join the entry and the carriage return must not act as "OK".
    for (const char* key : {"\r", "\x1B", "7"}) driver_.Type(d, key);
    EXPECT_EQ(Entry(), "12");
    EXPECT_FALSE(d.IsClosed());
}

TEST_F(PinDialogTest, TheWindowManagerCannotCloseIt) {
    PinDialog& d = *Open();
    driver_.CloseButton(d);
    driver_.RunPending();
    EXPECT_FALSE(d.IsClosed());
}

TEST_F(PinDialogTest, AQuitEndsTheQuestionWithNoPin) {
    // The script is registered first, because AskPin shows the dialog itself and returns only when
    // the question has ended. Five digits are in but "OK" is not pressed, so there is no digest to
    // hand back.
    driver_.OnShowModal<PinDialog>([this](PinDialog& d) {
        pintest::TapDigits(driver_, d, "12345");
        platform::DesktopApplication::Quit();
    });
    EXPECT_EQ(pin::AskPin("prompt"), "");
}

TEST_F(PinDialogTest, ClosesItselfTwentySecondsAfterItWasBuiltWhateverIsTyped) {
    driver_.OnShowModal<PinDialog>([this](PinDialog& d) {
        // 19000 + 999 leaves the clock at 19999 ms, still open; the last millisecond reaches the
        // period of 20000.
        driver_.Advance(19000);
        pintest::TapDigits(driver_, d, "12345");  // typing does not postpone the time-out
        driver_.Advance(999);
        EXPECT_FALSE(d.IsClosed());
        driver_.Advance(1);
        EXPECT_TRUE(d.IsClosed());
    });
    PinDialog& d = *Open();
    d.ShowModal();
    EXPECT_TRUE(d.IsClosed());
    EXPECT_EQ(d.Pin(), "");
}

TEST_F(PinDialogTest, AnOkJustBeforeTheTimeOutKeepsItsDigest) {
    driver_.OnShowModal<PinDialog>([this](PinDialog& d) {
        driver_.Advance(19990);
        pintest::Answer(driver_, d, "55555");
    });
    PinDialog& d = *Open();
    d.ShowModal();
    // Moves the clock to 24990 ms, well past the 20000 of the timer, to show that a closed dialog
    // keeps its result.
    driver_.Advance(5000);
    EXPECT_EQ(d.Pin(), pin::PinDigest("55555"));
}

TEST_F(PinDialogTest, ASecondDialogStartsEmptyWithItsOwnCount) {
    Ref<PinDialog> first = Open();
    driver_.Advance(15000);
    pintest::TapCancel(driver_, *first);
    Ref<PinDialog> second = Open();
    EXPECT_EQ(Entry(), "");
    EXPECT_EQ(second->Pin(), "");
    driver_.Advance(10000);  // past the first dialog's time-out
    EXPECT_FALSE(second->IsClosed());
    // The second dialog was built at 15000 ms, so it is 10000 old at 25000 and reaches its own
    // 20000 only at 35000.
    driver_.Advance(10000);
    EXPECT_TRUE(second->IsClosed());
}

// The pixels of one area of a render, row by row.
std::vector<uint32_t> Area(const platform::Picture& shot, int left, int top, int width, int height) {
    std::vector<uint32_t> pixels;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) pixels.push_back(shot.PixelAt(x, y));
    return pixels;
}

// Counts the positions whose pixels differ. It stops at the shorter list, so both areas must have
// the same size or the surplus goes unnoticed.
int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}

TEST_F(PinDialogTest, RendersMaskedDigitsUnderTheWarning) {
    PinDialog& d = *Open();
    auto render = [&] {
        // The refresh comes before each render so that the shot shows the changes made since the
        // last one.
        d.Refresh();
        Ref<platform::Picture> shot = driver_.Render(d);
        EXPECT_TRUE(shot);
        return shot;
    };
    const int fx = d.TextField1()->Left(), fy = d.TextField1()->Top();
    const int fw = d.TextField1()->Width(), fh = d.TextField1()->Height();
    const int mx = d.MessageLabel()->Left(), my = d.MessageLabel()->Top();
    const int mw = d.MessageLabel()->Width(), mh = d.MessageLabel()->Height();

    Ref<platform::Picture> blank = render();
    d.MessageLabel()->SetText(pin::kChangePinWarning);
    Ref<platform::Picture> warned = render();
    ASSERT_EQ(warned->Width(), 304);
    // The warning is drawn in its label, on both of its lines.
    EXPECT_GT(Differing(Area(*blank, mx, my, mw, mh / 2), Area(*warned, mx, my, mw, mh / 2)), 100);
    // The lower half takes mh - mh / 2 rows, so an odd height loses no row: 41 would split into 20
    // and 21.
    EXPECT_GT(Differing(Area(*blank, mx, my + mh / 2, mw, mh - mh / 2),
                        Area(*warned, mx, my + mh / 2, mw, mh - mh / 2)), 100);

    pintest::TapDigits(driver_, d, "123");
    Ref<platform::Picture> typed = render();
    // The digits show in the field and nowhere else: the warning stays as it was.
    EXPECT_GT(Differing(Area(*warned, fx, fy, fw, fh), Area(*typed, fx, fy, fw, fh)), 20);
    EXPECT_EQ(Differing(Area(*warned, mx, my, mw, mh), Area(*typed, mx, my, mw, mh)), 0);
    EXPECT_TRUE(driver_.SavePng(d, (fs::temp_directory_path() / "zelvora-pin-dialog.png").string()));

    // Masked: three other digits draw the very same field, a fourth digit a longer row.
    d.TextField1()->SetText("");
    // 908 differs from 123 at each of the three places, so an equal picture can only come from a
    // mask that depends on the count alone.
    pintest::TapDigits(driver_, d, "908");
    Ref<platform::Picture> other = render();
    EXPECT_EQ(Entry(), "908");
    EXPECT_EQ(Differing(Area(*typed, fx, fy, fw, fh), Area(*other, fx, fy, fw, fh)), 0)
        << "the digits themselves are drawn";
    pintest::TapDigits(driver_, d, "7");
    // One more character must change the picture: the mask hides the digits but not their number.
    EXPECT_GT(Differing(Area(*other, fx, fy, fw, fh), Area(*render(), fx, fy, fw, fh)), 5);
}

}  // namespace
