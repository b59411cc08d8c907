// CdSpinner: the cover of the track now playing as a disc turning about its vertical axis,
// with the track's title and artist on its back face. A 70 ms timer starts one render of one
// frame on a real thread whenever the previous render has ended; the finished frame is handed
// to the main thread, which only repaints the spinner's canvas with it.
#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "controls/CdFrameRenderer.h"
#include "platform/core/Ref.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopContainer.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Thread.h"
#include "platform/ui/Timer.h"

// Where the spinner's two named pictures come from: the front face while no cover is set, and
// the background of the back face. Both are called on the main thread and on the render
// thread, so they must be safe to call from either (the named-picture accessors are).
struct CdSpinnerPictures {
    std::function<platform::Ref<platform::Picture>()> folder;
    std::function<platform::Ref<platform::Picture>()> Back1;
};

class CdSpinner : public platform::DesktopContainer {
public:
    CdSpinner();
    // Waits for a render in progress, which uses this object.
    ~CdSpinner() override;

    // Frames every 70 ms from where the turn stands; Stop lets a render in progress finish.
    virtual void Start();
    virtual void Stop();

    void SetPictures(CdSpinnerPictures pictures);

    // The cover for the front face (Nil: the picture folder). While the back face shows, a new
    // cover comes in at the next three-quarter turn.
    platform::Ref<platform::Picture> CoverImage() const;
    void SetCoverImage(const platform::Ref<platform::Picture>& cover);
    // Written on the next back face.
    std::string TrackTitle() const;
    void SetTrackTitle(const std::string& title);
    std::string TrackArtist() const;
    void SetTrackArtist(const std::string& artist);
    // The renderer gets Perspective ÷ 500 from the next frame on.
    int Perspective() const;
    void SetPerspective(int perspective);

    bool IsRunning() const { return mIsRunning; }
    void SetIsRunning(bool v) { mIsRunning = v; }
    // The canvas's size, copied after every frame.
    int ControlWidth() const { return mControlWidth; }
    void SetControlWidth(int v) { mControlWidth = v; }
    int ControlHeight() const { return mControlHeight; }
    void SetControlHeight(int v) { mControlHeight = v; }
    // Declared for owners; the spinner neither reads nor writes it.
    platform::Ref<platform::Picture> BackImage() const { return mBackImage; }
    void SetBackImage(const platform::Ref<platform::Picture>& p) { mBackImage = p; }

    virtual platform::Ref<platform::Picture> ResizePicture(
        const platform::Ref<platform::Picture>& picture, int width, int height);

    // The turn as it stands, for tests and owners: the last finished frame (Nil before the
    // first), the frame counter, the face being turned and whether it is the back face.
    platform::Ref<platform::Picture> Image() const;
    int FrameCount() const;
    platform::Ref<platform::Picture> FrontImage() const;
    bool ShowingBackImage() const;

    platform::Ref<platform::DesktopCanvas> Canvas1() const { return mCanvas1; }
    platform::Ref<platform::Timer> Timer1() const { return mTimer1; }
    platform::Ref<platform::Thread> Thread1() const { return mThread1; }

protected:
    void Layout() override;
    void CreateControls() override;
    virtual void _CreateControls0();
    virtual void Canvas1_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                               const platform::PaintAreas& areas);
    virtual void Timer1_Action(platform::Timer* sender);
    // On the render thread: one frame.
    virtual void Thread1_Run(platform::Thread* sender);
    virtual void Thread1_UserInterfaceUpdate(platform::Thread* sender,
                                             const std::vector<std::any>& data);
    void Event_Opening() override;
    void Event_Resizing() override {}
    void Event_Resized() override {}

private:
    // The cover, or the picture folder when none is set; called with mMutex held.
    platform::Ref<platform::Picture> FrontFaceLocked() const;

    // Guards everything below that the render thread and the main thread share.
    mutable std::mutex mMutex;
    platform::Ref<platform::Picture> mImage;
    int mFrameCount = 0;
    bool mShowingBackImage = false;
    int mPerspective = 150;
    platform::Ref<platform::Picture> mCoverImage;
    platform::Ref<platform::Picture> mFrontImage;
    std::string mTrackTitle, mTrackArtist;
    CdSpinnerPictures mPictures;

    // Main thread only.
    bool mIsRunning = false;
    int mControlWidth = 300, mControlHeight = 300;
    platform::Ref<platform::Picture> mBackImage;

    // Render thread only (one render at a time).
    controls::CdFrameRenderer mRenderer;

    platform::Ref<platform::DesktopCanvas> mCanvas1;
    platform::Ref<platform::Timer> mTimer1;
    platform::Ref<platform::Thread> mThread1;
};
