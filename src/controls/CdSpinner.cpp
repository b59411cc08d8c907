// The spinning CD: timer, render thread, face swaps and the hand-over of finished frames.
#include "controls/CdSpinner.h"

#include "controls/CdTurn.h"
#include "platform/ui/Graphics.h"

using namespace platform;

// Each timer tick starts one run of the render thread, which moves the frame counter on, changes
// the face at the two edge-on frames, draws the frame and stores it in mImage. It then asks for a
// user interface update, whose handler has the canvas repainted from mImage. State shared by the
// two threads is copied in or out under mMutex, while the drawing itself runs without the lock.
// CreateControls has to run before Start or Stop, since it makes the timer and the thread.
CdSpinner::CdSpinner() = default;

CdSpinner::~CdSpinner() {
    if (mThread1) mThread1->Join();
}

void CdSpinner::Start() {
    mTimer1->SetRunMode(Timer::Multiple);
    mIsRunning = true;
}

void CdSpinner::Stop() {
    mTimer1->SetRunMode(Timer::Off);
    mIsRunning = false;
}

// Only stored here: folder is next asked at the opening event, a cover change or frame 270, and
// Back1 at frame 90.
void CdSpinner::SetPictures(CdSpinnerPictures pictures) {
    std::lock_guard lock(mMutex);
    mPictures = std::move(pictures);
}

Ref<Picture> CdSpinner::CoverImage() const {
    std::lock_guard lock(mMutex);
    return mCoverImage;
}

void CdSpinner::SetCoverImage(const Ref<Picture>& cover) {
    std::lock_guard lock(mMutex);
    mCoverImage = cover;
    if (!mShowingBackImage) mFrontImage = FrontFaceLocked();
}

std::string CdSpinner::TrackTitle() const {
    std::lock_guard lock(mMutex);
    return mTrackTitle;
}
void CdSpinner::SetTrackTitle(const std::string& title) {
    std::lock_guard lock(mMutex);
    mTrackTitle = title;
}
std::string CdSpinner::TrackArtist() const {
    std::lock_guard lock(mMutex);
    return mTrackArtist;
}
void CdSpinner::SetTrackArtist(const std::string& artist) {
    std::lock_guard lock(mMutex);
    mTrackArtist = artist;
}
int CdSpinner::Perspective() const {
    std::lock_guard lock(mMutex);
    return mPerspective;
}
void CdSpinner::SetPerspective(int perspective) {
    std::lock_guard lock(mMutex);
    mPerspective = perspective;
}

Ref<Picture> CdSpinner::Image() const {
    std::lock_guard lock(mMutex);
    return mImage;
}
int CdSpinner::FrameCount() const {
    std::lock_guard lock(mMutex);
    return mFrameCount;
}
Ref<Picture> CdSpinner::FrontImage() const {
    std::lock_guard lock(mMutex);
    return mFrontImage;
}
bool CdSpinner::ShowingBackImage() const {
    std::lock_guard lock(mMutex);
    return mShowingBackImage;
}

Ref<Picture> CdSpinner::ResizePicture(const Ref<Picture>& picture, int width, int height) {
    // The qualifier matters: the member of the same name hides the namespace's function, so
    // without it this would call itself.
    return controls::ResizePicture(picture, width, height);
}

// folder runs with mMutex held, and one thread cannot lock a std::mutex twice, so it must not call
// this object's locking accessors.
Ref<Picture> CdSpinner::FrontFaceLocked() const {
    if (mCoverImage) return mCoverImage;
    return mPictures.folder ? mPictures.folder() : nullptr;
}

void CdSpinner::Layout() {
    SetBounds(0, 0, 300, 300);
    SetLockLeft(true);
    SetLockTop(true);
    SetLockRight(false);
    SetLockBottom(false);
    SetTransparent(true);
    SetBackgroundColor(Color::White());
    SetHasBackgroundColor(false);
    SetVisible(true);
    SetEnabled(true);
    SetAllowFocus(false);
    SetAllowFocusRing(false);
    SetAllowTabs(false);
}

void CdSpinner::CreateControls() { _CreateControls0(); }

void CdSpinner::_CreateControls0() {
    mCanvas1 = Add<DesktopCanvas>("Canvas1");
    mCanvas1->SetBounds(0, 0, 300, 300);
    mCanvas1->SetLockLeft(true);
    mCanvas1->SetLockTop(true);
    mCanvas1->SetLockRight(true);
    mCanvas1->SetLockBottom(true);
    mCanvas1->SetTransparent(true);
    mCanvas1->SetAllowFocus(false);

    mTimer1 = Add<Timer>("Timer1");
    mTimer1->SetRunMode(Timer::Off);
    // One frame a tick: 181 frames at 70 ms make a turn of about 12.7 seconds, or longer when
    // ticks are dropped, since a dropped tick leaves the counter where it is.
    mTimer1->SetPeriod(70);

    mThread1 = Add<Thread>("Thread1");
    mThread1->SetPriority(5);

    mCanvas1->Paint.Bind(this, &CdSpinner::Canvas1_Paint);
    mTimer1->Action.Bind(this, &CdSpinner::Timer1_Action);
    mThread1->Run.Bind(this, &CdSpinner::Thread1_Run);
    mThread1->UserInterfaceUpdate.Bind(this, &CdSpinner::Thread1_UserInterfaceUpdate);
}

void CdSpinner::Event_Opening() {
    std::lock_guard lock(mMutex);
    mFrontImage = FrontFaceLocked();
}

void CdSpinner::Timer1_Action(Timer*) {
    // A tick that falls during a render is dropped, never queued.
    if (mThread1->State() != Thread::ThreadStates::Running) mThread1->Start();
}

void CdSpinner::Thread1_Run(Thread* sender) {
    int frameCount;
    std::string title, artist;
    CdSpinnerPictures pictures;
    {
        std::lock_guard lock(mMutex);
        // The counter moves before anything is drawn, so the first frame is 2, and a run that ends
        // early is not repeated: after a failed back face at 90 the next run draws 92.
        mFrameCount = controls::NextFrameCount(mFrameCount);
        frameCount = mFrameCount;
        if (controls::FaceSwapAt(frameCount) == controls::FaceSwap::ToFront) {
            mFrontImage = FrontFaceLocked();
            mShowingBackImage = false;
        }
        // Copies, so that the setters need not wait while the back face is composed.
        title = mTrackTitle;
        artist = mTrackArtist;
        pictures = mPictures;
    }
    if (controls::FaceSwapAt(frameCount) == controls::FaceSwap::ToBack) {
        // Built outside the lock; a missing background ends the run here and the front face
        // goes on turning.
        Ref<Picture> background = pictures.Back1 ? pictures.Back1() : nullptr;
        Ref<Picture> back = controls::ComposeBackFace(background, title, artist);
        std::lock_guard lock(mMutex);
        mShowingBackImage = true;
        mFrontImage = back;
    }

    Ref<Picture> face;
    int perspective;
    {
        std::lock_guard lock(mMutex);
        face = mFrontImage;
        perspective = mPerspective;
    }
    Ref<Picture> frame = mRenderer.RotateY(face, controls::TurnAngle(frameCount),
                                           controls::PerspectiveFactor(perspective));
    // The frame is handed over finished: the renderer never draws into it again.
    Ref<Picture> finished = mRenderer.TakeFrame();
    {
        std::lock_guard lock(mMutex);
        // A perspective of -1000 gives the factor -2 and a depth of 0, so RotateY returns Nil;
        // mImage is then cleared and Canvas1_Paint draws nothing.
        mImage = frame ? finished : nullptr;
    }
    sender->AddUserInterfaceUpdate();
}

void CdSpinner::Thread1_UserInterfaceUpdate(Thread*, const std::vector<std::any>&) {
    mCanvas1->Refresh(false);
    mControlWidth = mCanvas1->Width();
    mControlHeight = mCanvas1->Height();
}

void CdSpinner::Canvas1_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    Ref<Picture> image = Image();
    if (!image) return;
    // The whole frame is fitted to the canvas: at perspective 150 a 300 × 300 face gives a 300 ×
    // 345 frame, squeezed to 300 high on a 300 × 300 canvas.
    g.DrawPicture(image, 0, 0, g.Width(), g.Height(), 0, 0, image->Width(), image->Height());
}
