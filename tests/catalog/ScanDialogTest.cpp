// The progress window: its frame and two controls as designed, the one shared window that a
// use brings back after it was closed, and what it looks like.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "catalog/ScanDialog.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/Picture.h"
#include "support/OffscreenDriver.h"

namespace {

using platform::DesktopWindow;

class ScanDialogTest : public ::testing::Test {
  protected:
    void TearDown() override { ScanDialog::CloseInstance(); }
    // How dark the darkest pixel of a rectangle is (0 white .. 255 black).
    static int Darkness(const platform::Ref<platform::Picture>& shot, int x, int y, int w, int h) {
        int darkest = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                uint32_t p = shot->PixelAt(i, j);
                int lum = (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
                darkest = std::max(darkest, 255 - lum);
            }
        return darkest;
    }

    test::OffscreenDriver driver_;
};

TEST_F(ScanDialogTest, PlainBoxWithALabelAndAnIndeterminateBar) {
    auto d = ScanDialog::Instance();
    EXPECT_TRUE(d->IsOpen());
    EXPECT_EQ(d->Width(), 600);
    EXPECT_EQ(d->Height(), 144);
    EXPECT_EQ(d->Type(), DesktopWindow::kTypePlainBox);
    EXPECT_EQ(d->Title(), "Scan music files");
    EXPECT_FALSE(d->HasCloseButton());
    EXPECT_FALSE(d->HasMaximizeButton());
    EXPECT_FALSE(d->HasMinimizeButton());
    EXPECT_FALSE(d->HasFullScreenButton());
    EXPECT_FALSE(d->Resizeable());
    EXPECT_FALSE(d->IsModal());

    auto label = d->ScanLabel();
    EXPECT_EQ(d->Lookup<platform::DesktopLabel>("ScanLabel").get(), label.get());
    EXPECT_EQ((std::array{label->Left(), label->Top(), label->Width(), label->Height()}),
              (std::array{46, 11, 509, 37}));
    EXPECT_EQ(label->Text(), "Progress");
    EXPECT_EQ(label->FontName(), "System");
    EXPECT_EQ(label->FontSize(), 20);
    EXPECT_FALSE(label->Bold() || label->Italic() || label->Underline() || label->Multiline());
    EXPECT_EQ(label->TextAlignment(), 2);
    EXPECT_TRUE(label->LockLeft() && label->LockTop() && label->LockRight());
    EXPECT_FALSE(label->LockBottom());

    auto bar = d->ScanProgressBar();
    EXPECT_EQ(d->Lookup<platform::DesktopProgressBar>("ScanProgressBar").get(), bar.get());
    EXPECT_EQ((std::array{bar->Left(), bar->Top(), bar->Width(), bar->Height()}),
              (std::array{46, 58, 509, 20}));
    EXPECT_TRUE(bar->Indeterminate());
    EXPECT_EQ(bar->MaximumValue(), 100);
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_TRUE(bar->LockLeft() && bar->LockTop() && bar->LockRight());
    EXPECT_TRUE(bar->Enabled() && bar->Visible() && label->Enabled() && label->Visible());

    // The window manager cannot close it: only the work that opened it does.
    driver_.CloseButton(*d);
    EXPECT_TRUE(d->IsOpen());
}

TEST_F(ScanDialogTest, OneSharedWindowMadeAnewByAUseAfterItClosed) {
    EXPECT_FALSE(ScanDialog::OpenInstance());
    ScanDialog::CloseInstance();  // none open: nothing happens
    EXPECT_TRUE(platform::DesktopApplication::Windows().empty());

    auto first = ScanDialog::Instance();
    first->ScanLabel()->SetText("Discovering files 7");
    EXPECT_EQ(ScanDialog::Instance().get(), first.get());
    EXPECT_EQ(ScanDialog::OpenInstance().get(), first.get());
    ScanDialog::CloseInstance();
    EXPECT_TRUE(first->IsClosed());
    EXPECT_FALSE(ScanDialog::OpenInstance());

    // Writing the label with none open opens a new window with the new text.
    ScanDialog::Instance()->ScanLabel()->SetText("Reading tags %42");
    auto second = ScanDialog::OpenInstance();
    ASSERT_TRUE(second);
    EXPECT_NE(second.get(), first.get());
    EXPECT_TRUE(second->IsOpen());
    EXPECT_EQ(second->Width(), 600);
    EXPECT_EQ(second->ScanLabel()->Text(), "Reading tags %42");
    EXPECT_TRUE(second->ScanProgressBar()->Indeterminate());
    EXPECT_EQ(platform::DesktopApplication::Windows().size(), 1u);
}

TEST_F(ScanDialogTest, ShowsTheLineAboveTheBarFilledToItsValue) {
    auto d = ScanDialog::Instance();
    d->ScanLabel()->SetText("Reading tags %42");
    auto bar = d->ScanProgressBar();
    bar->SetIndeterminate(false);
    bar->SetMaximumValue(100);
    bar->SetValue(42);
    driver_.RunPending();
    auto shot = driver_.Render(*d);
    ASSERT_TRUE(shot);
    EXPECT_GT(Darkness(shot, 46, 11, 509, 37), 150);  // the text
    EXPECT_LT(Darkness(shot, 0, 90, 600, 54), 60);    // nothing below the bar
    // The bar's filled part differs from its empty part.
    EXPECT_NE(shot->PixelAt(46 + 509 * 20 / 100, 68), shot->PixelAt(46 + 509 * 80 / 100, 68));
    if (const char* dir = std::getenv("ZELVORA_SCREENSHOT_DIR")) {
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(driver_.SavePng(*d, (std::filesystem::path(dir) / "scan-dialog.png").string()));
    }
}

// The line follows every write, but the window paints at most one frame a tenth of a second:
// a line written soon after a frame waits for the next, the last one is painted a tenth of a
// second later at most, and in any case before the window closes.
TEST_F(ScanDialogTest, PaintsAtMostTenFramesASecondAndAlwaysTheLastLine) {
    auto d = ScanDialog::Instance();
    auto label = d->ScanLabel();
    auto now = [this] { return driver_.Clock().MonotonicMicroseconds() / 1000; };
    std::vector<std::pair<int64_t, std::string>> painted;  // when (ms), the line painted
    d->Paint.Bind([&](platform::DesktopWindow*, platform::Graphics&, const platform::PaintAreas&) {
        painted.push_back({now(), label->Text()});
    });
    d->ScanProgressBar()->SetIndeterminate(false);  // its moving has frames of its own
    driver_.RunPending();
    driver_.Advance(500);
    painted.clear();

    // A line a millisecond for three seconds, the bar moving with it.
    const int64_t start = now();
    for (int i = 1; i <= 3000; ++i) {
        label->SetText("Discovering files " + std::to_string(i));
        d->ScanProgressBar()->SetValue(i / 30);
        driver_.Advance(1);
        EXPECT_EQ(label->Text(), "Discovering files " + std::to_string(i));
    }
    ASSERT_FALSE(painted.empty());
    // The first line after a quiet spell is painted at once.
    EXPECT_EQ(painted.front().first, start);
    int64_t shortest = 1000, longest = 0;
    for (std::size_t i = 1; i < painted.size(); ++i) {
        shortest = std::min(shortest, painted[i].first - painted[i - 1].first);
        longest = std::max(longest, painted[i].first - painted[i - 1].first);
    }
    EXPECT_GE(shortest, 100) << painted.size() << " frames";
    EXPECT_LE(longest, 110);  // and it keeps painting
    EXPECT_GE(painted.size(), 28u);

    // After a quiet spell a line is painted at once; one written just after a frame waits for
    // the next.
    driver_.Advance(200);
    const std::size_t frames = painted.size();
    label->SetText("Reading tags %98");
    driver_.RunPending();
    ASSERT_EQ(painted.size(), frames + 1);
    label->SetText("Reading tags %99");
    driver_.RunPending();
    driver_.Advance(99);
    EXPECT_EQ(painted.size(), frames + 1);
    driver_.Advance(1);
    ASSERT_EQ(painted.size(), frames + 2);
    EXPECT_EQ(painted.back().second, "Reading tags %99");

    // A line written just before the window closes is painted before it goes.
    label->SetText("Discovering files 7");
    driver_.RunPending();
    EXPECT_EQ(painted.size(), frames + 2);
    ScanDialog::CloseInstance();
    ASSERT_EQ(painted.size(), frames + 3);
    EXPECT_EQ(painted.back().second, "Discovering files 7");
    EXPECT_TRUE(d->IsClosed());
}

}  // namespace
