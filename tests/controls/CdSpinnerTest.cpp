// The spinning CD offscreen on a test clock with its real render thread: one render per 70 ms
// tick, the face swaps at frames 90 and 270, covers assigned in either half of the turn,
// Stop and Start, ticks dropped during a render, failures, and the frames handed over.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "ControlsTestSupport.h"
#include "controls/CdSpinner.h"
#include "platform/core/Exceptions.h"

namespace {

using namespace controltest;
using platform::Color;
using platform::Picture;
using platform::Ref;
using platform::Thread;

const Color kFolder = Color::RGB(0, 160, 0);
const Color kBack = Color::RGB(0, 0, 160);
const Color kRed = Color::RGB(200, 0, 0);
const Color kYellow = Color::RGB(220, 220, 0);

// Lets a test hold the render thread inside the back face's picture.
struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool closed = false, waiting = false;
    void Pass() {
        std::unique_lock lock(m);
        waiting = true;
        cv.notify_all();
        cv.wait(lock, [this] { return !closed; });
        waiting = false;
    }
    void Close() {
        std::lock_guard lock(m);
        closed = true;
    }
    void Open() {
        {
            std::lock_guard lock(m);
            closed = false;
        }
        cv.notify_all();
    }
    void AwaitWaiter() {
        std::unique_lock lock(m);
        cv.wait(lock, [this] { return waiting; });
    }
};

struct Fixture {
    test::OffscreenDriver driver;
    Ref<HostWindow> win;
    Ref<CdSpinner> spinner;
    Ref<Picture> folder = Solid(300, 300, kFolder);
    Ref<Picture> back1 = Solid(300, 300, kBack);
    Gate gate;

    Fixture() {
        win = OpenHost([&](HostWindow& w) {
            spinner = w.Add<CdSpinner>("CdSpinner1");
            spinner->SetBounds(50, 40, 300, 300);
            spinner->SetPictures({[this] { return folder; },
                                  [this] {
                                      gate.Pass();
                                      return back1;
                                  }});
        });
    }
    ~Fixture() {
        gate.Open();
        spinner->Thread1()->Join();
    }

    // One tick of the frame timer: the render it starts, waited for, and its update delivered.
    void Frame() {
        driver.Advance(70);
        spinner->Thread1()->Join();
        driver.RunPending();
    }
    void FramesUntil(int frameCount) {
        for (int guard = 0; guard < 400 && spinner->FrameCount() != frameCount; ++guard) Frame();
        ASSERT_EQ(spinner->FrameCount(), frameCount);
    }
    // The colour in the middle of the last frame.
    uint32_t FrameCentre() {
        Ref<Picture> image = spinner->Image();
        return image ? Rgb(image, image->Width() / 2, image->Height() / 2) : 0xDEADu;
    }
};

TEST(CdSpinner, NothingShowsBeforeTheFirstFrameAndTheFolderIsTheFrontFace) {
    Fixture f;
    EXPECT_FALSE(f.spinner->Image());
    EXPECT_EQ(f.spinner->FrontImage().get(), f.folder.get());
    EXPECT_EQ(Rgb(f.driver.Render(*f.win), 200, 190), Rgb(kWindowGrey));
}

TEST(CdSpinner, OneRenderPerSeventyMillisecondTick) {
    Fixture f;
    f.spinner->Start();
    EXPECT_TRUE(f.spinner->IsRunning());
    f.driver.Advance(69);
    f.spinner->Thread1()->Join();
    EXPECT_EQ(f.spinner->FrameCount(), 0);
    f.driver.Advance(1);
    f.spinner->Thread1()->Join();
    EXPECT_EQ(f.spinner->FrameCount(), 2);
    f.driver.RunPending();
    ASSERT_TRUE(f.spinner->Image());
    EXPECT_EQ(f.spinner->Image()->Width(), 300);
    EXPECT_EQ(f.spinner->Image()->Height(), 345);
    EXPECT_EQ(f.spinner->ControlWidth(), 300);
    EXPECT_EQ(f.spinner->ControlHeight(), 300);
    // The frame is stretched over the canvas: the folder's green in the middle.
    EXPECT_EQ(Rgb(f.driver.Render(*f.win), 200, 190), Rgb(kFolder));
    for (int i = 0; i < 3; ++i) f.Frame();
    EXPECT_EQ(f.spinner->FrameCount(), 8);
    EXPECT_TRUE(f.driver.Unhandled().empty());
}

TEST(CdSpinner, FaceSwapsAtNinetyAndTwoSeventyWithCoversAssignedInEitherHalf) {
    Fixture f;
    f.spinner->SetTrackTitle("Title");
    f.spinner->SetTrackArtist("Artist");
    f.spinner->Start();
    f.FramesUntil(88);
    EXPECT_FALSE(f.spinner->ShowingBackImage());
    EXPECT_EQ(f.FrameCentre(), Rgb(kFolder));

    f.Frame();  // 90: the back face comes in edge-on
    EXPECT_TRUE(f.spinner->ShowingBackImage());
    Ref<Picture> back = f.spinner->FrontImage();
    EXPECT_EQ(back->Width(), 300);
    EXPECT_EQ(back->Height(), 300);

    f.FramesUntil(100);
    auto red = Solid(600, 600, kRed);
    f.spinner->SetCoverImage(red);  // back face showing: comes in at 270
    EXPECT_EQ(f.spinner->CoverImage().get(), red.get());
    EXPECT_EQ(f.spinner->FrontImage().get(), back.get());
    f.Frame();
    EXPECT_EQ(f.FrameCentre(), Rgb(kBack));

    f.FramesUntil(268);
    EXPECT_EQ(f.spinner->FrontImage().get(), back.get());
    f.Frame();  // 270: the new cover comes in edge-on, at its own size
    EXPECT_FALSE(f.spinner->ShowingBackImage());
    EXPECT_EQ(f.spinner->FrontImage().get(), red.get());
    EXPECT_EQ(f.spinner->Image()->Width(), 600);
    EXPECT_EQ(f.spinner->Image()->Height(), 690);

    f.FramesUntil(280);
    EXPECT_EQ(f.FrameCentre(), Rgb(kRed));
    auto yellow = Solid(300, 300, kYellow);
    f.spinner->SetCoverImage(yellow);  // front face showing: turned from the next frame
    EXPECT_EQ(f.spinner->FrontImage().get(), yellow.get());
    f.Frame();
    EXPECT_EQ(f.FrameCentre(), Rgb(kYellow));
    EXPECT_EQ(f.spinner->Image()->Height(), 345);

    // No cover: the folder again at once.
    f.spinner->SetCoverImage(nullptr);
    EXPECT_EQ(f.spinner->FrontImage().get(), f.folder.get());

    // 360 and 0 are both rendered, and the next turn builds a new back face.
    f.FramesUntil(360);
    f.Frame();
    EXPECT_EQ(f.spinner->FrameCount(), 0);
    f.FramesUntil(90);
    EXPECT_NE(f.spinner->FrontImage().get(), back.get());
    EXPECT_TRUE(f.driver.Unhandled().empty());
}

// White pixels of a picture (the back face's texts on its blue).
int WhitePixels(const Ref<Picture>& p) {
    int n = 0;
    for (int y = 0; y < p->Height(); ++y)
        for (int x = 0; x < p->Width(); ++x) n += (p->PixelAt(x, y) & 0xFF00) > 0xC000;
    return n;
}

TEST(CdSpinner, NewTitlesShowFromTheNextTurnsQuarter) {
    Fixture f;
    f.spinner->Start();
    f.FramesUntil(90);
    EXPECT_EQ(WhitePixels(f.spinner->FrontImage()), 0);  // no title or artist yet
    f.spinner->SetTrackTitle("Blue Monday");
    f.spinner->SetTrackArtist("New Order");
    f.FramesUntil(200);
    EXPECT_EQ(WhitePixels(f.spinner->FrontImage()), 0);
    f.FramesUntil(0);
    f.FramesUntil(90);
    EXPECT_GT(WhitePixels(f.spinner->FrontImage()), 200);
}

TEST(CdSpinner, BackFaceTextsOfALargeCoverStayOnTheDisc) {
    // Sized from the 300 x 300 back face, not from the 600-pixel cover going out: the title's
    // baseline stays at 142.9 and the artist's at 174.3 (not 285.7 and 338.6).
    Fixture f;
    f.spinner->SetCoverImage(Solid(600, 600, kRed));
    f.spinner->SetTrackTitle("Blue Monday");
    f.spinner->SetTrackArtist("New Order");
    f.spinner->Start();
    f.FramesUntil(90);
    Ref<Picture> back = f.spinner->FrontImage();
    int inside = 0, outside = 0;
    for (int y = 0; y < back->Height(); ++y)
        for (int x = 0; x < back->Width(); ++x) {
            bool white = (back->PixelAt(x, y) & 0xFF00) > 0xC000;
            (y >= 115 && y < 182 ? inside : outside) += white;
        }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
}

TEST(CdSpinner, StopAndStartResumeTheTurn) {
    Fixture f;
    f.spinner->Start();
    for (int i = 0; i < 5; ++i) f.Frame();
    EXPECT_EQ(f.spinner->FrameCount(), 10);
    f.spinner->Stop();
    EXPECT_FALSE(f.spinner->IsRunning());
    f.driver.Advance(1000);
    f.spinner->Thread1()->Join();
    EXPECT_EQ(f.spinner->FrameCount(), 10);
    Ref<Picture> last = f.spinner->Image();
    EXPECT_TRUE(last);  // the last frame stays
    f.spinner->Stop();  // stopping again is harmless
    f.spinner->Start();
    f.Frame();
    EXPECT_EQ(f.spinner->FrameCount(), 12);
    f.spinner->Start();  // starting again only re-arms the timer
    f.Frame();
    EXPECT_EQ(f.spinner->FrameCount(), 14);
}

TEST(CdSpinner, TicksDuringARenderAreDroppedAndStopLetsItFinish) {
    Fixture f;
    f.spinner->Start();
    f.FramesUntil(88);
    f.gate.Close();
    f.driver.Advance(70);  // the render of frame 90 starts and waits in the back picture
    f.gate.AwaitWaiter();
    EXPECT_EQ(f.spinner->Thread1()->State(), Thread::ThreadStates::Running);
    f.driver.Advance(70 * 5);  // five ticks while it runs: none starts another
    f.spinner->Stop();
    f.gate.Open();
    f.spinner->Thread1()->Join();
    f.driver.RunPending();
    EXPECT_EQ(f.spinner->FrameCount(), 90);
    EXPECT_TRUE(f.spinner->ShowingBackImage());
    EXPECT_TRUE(f.driver.Unhandled().empty());
    f.driver.Advance(700);
    f.spinner->Thread1()->Join();
    EXPECT_EQ(f.spinner->FrameCount(), 90);
}

TEST(CdSpinner, HandedOverFramesAreNeverDrawnIntoAgain) {
    Fixture f;
    f.spinner->Start();
    f.Frame();
    Ref<Picture> first = f.spinner->Image();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < first->Height(); y += 7)
        for (int x = 0; x < first->Width(); x += 3) pixels.push_back(first->PixelAt(x, y));
    for (int i = 0; i < 20; ++i) f.Frame();
    EXPECT_NE(f.spinner->Image().get(), first.get());
    size_t k = 0;
    for (int y = 0; y < first->Height(); y += 7)
        for (int x = 0; x < first->Width(); x += 3) ASSERT_EQ(first->PixelAt(x, y), pixels[k++]);
}

TEST(CdSpinner, MissingBackPictureKeepsTheFrontFaceTurning) {
    Fixture f;
    f.back1 = nullptr;
    f.spinner->Start();
    f.FramesUntil(88);
    Ref<Picture> frame88 = f.spinner->Image();
    f.Frame();  // 90 fails at the missing picture
    EXPECT_EQ(f.spinner->FrameCount(), 90);
    EXPECT_FALSE(f.spinner->ShowingBackImage());
    EXPECT_EQ(f.spinner->Image().get(), frame88.get());
    ASSERT_EQ(f.driver.Unhandled().size(), 1u);
    EXPECT_EQ(f.driver.Unhandled()[0].rfind("NilObjectException", 0), 0u);
    f.Frame();
    EXPECT_EQ(f.spinner->FrameCount(), 92);
    EXPECT_EQ(f.FrameCentre(), Rgb(kFolder));
}

TEST(CdSpinner, NoFaceAtAllFailsEachRunAndShowsNothing) {
    Fixture f;
    f.folder = nullptr;
    f.spinner->SetCoverImage(nullptr);
    f.spinner->Start();
    f.Frame();
    f.Frame();
    EXPECT_EQ(f.spinner->FrameCount(), 4);
    EXPECT_FALSE(f.spinner->Image());
    EXPECT_EQ(f.driver.Unhandled().size(), 2u);
    // A cover brings the turn back.
    f.spinner->SetCoverImage(Solid(300, 300, kRed));
    f.Frame();
    EXPECT_EQ(f.FrameCentre(), Rgb(kRed));
}

TEST(CdSpinner, ExtremePerspectiveGivesNoFrame) {
    Fixture f;
    f.spinner->Start();
    f.Frame();
    f.spinner->SetPerspective(-1000);
    f.Frame();
    EXPECT_FALSE(f.spinner->Image());
    EXPECT_TRUE(f.driver.Unhandled().empty());
    EXPECT_EQ(Rgb(f.driver.Render(*f.win), 200, 190), Rgb(kWindowGrey));
    f.spinner->SetPerspective(0);
    f.Frame();
    EXPECT_EQ(f.spinner->Image()->Height(), 300);
}

TEST(CdSpinner, FrameIsStretchedToTheControlsSize) {
    Fixture f;
    f.spinner->SetBounds(50, 40, 600, 400);
    EXPECT_EQ(f.spinner->Canvas1()->Width(), 600);
    f.spinner->Start();
    f.Frame();
    EXPECT_EQ(f.spinner->ControlWidth(), 600);
    EXPECT_EQ(f.spinner->ControlHeight(), 400);
    auto r = f.driver.Render(*f.win);
    // 22.5 transparent rows of 345 above the face: 26 of 400 on the canvas.
    EXPECT_EQ(Rgb(r, 50 + 300, 40 + 10), Rgb(kWindowGrey));
    EXPECT_EQ(Rgb(r, 50 + 300, 40 + 40), Rgb(kFolder));
    EXPECT_EQ(Rgb(r, 50 + 590, 40 + 200), Rgb(kFolder));
    EXPECT_EQ(Rgb(r, 50 + 300, 40 + 390), Rgb(kWindowGrey));
}

}  // namespace
