// The import page's drive list: the mount points from the block-device listing.
#include "catalog/import/ImportRules.h"
#include "controls/MessageContainer.h"
#include "mainwindow/MainWindow.h"
#include "platform/io/Shell.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopListBox.h"

namespace {

// A listing that takes longer is given up: a stuck device must not hold the page.
constexpr int kDriveListTimeLimitMs = 5000;

class ListingFlag {
  public:
    explicit ListingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ListingFlag() { flag_ = false; }
    ListingFlag(const ListingFlag&) = delete;
    ListingFlag& operator=(const ListingFlag&) = delete;

  private:
    bool& flag_;
};

}  // namespace

void MainWindow::GetDrives() {
    // A refresh while a listing waits: that listing fills the list, once.
    if (DriveListingRunning) return;
    platform::Ref<MainWindow> keep = SelfAs<MainWindow>();  // the wait serves events
    ListingFlag listing(DriveListingRunning);
    try {
        DriveListBox()->RemoveAllRows();
        auto shell = platform::New<platform::Shell>();
        shell->SetMode(platform::ShellMode::Asynchronous);
        shell->SetTimeOut(kDriveListTimeLimitMs);
        shell->Execute("lsblk -o MOUNTPOINT");
        do {
            shell->Poll();
            platform::DesktopApplication::DoEvents(2);
        } while (shell->IsRunning());
        if (shell->TimedOut()) {
            MessageContainer1()->SetMessage("No drive list");
            MessageContainer1()->ShowMessage();
            return;
        }
        platform::Ref<platform::DesktopListBox> list = DriveListBox();
        for (const std::string& row : catalog::DriveListRows(shell->ReadAll())) list->AddRow(row);
    } catch (const std::exception&) {
        // The list keeps the rows it has; the page shows no error.
    }
}
