// OpenFileDialog and SelectFolderDialog: modal choosers of a file or a folder. On the GTK
// backend they are the system's file choosers; in tests a script answers them.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

class FolderItem;

class FolderItemDialog : public Object {
  public:
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& t) { title_ = t; }
    // Where the dialog starts; one that does not exist leaves the system's default.
    Ref<FolderItem> InitialFolder() const { return initialFolder_; }
    void SetInitialFolder(const Ref<FolderItem>& f) { initialFolder_ = f; }
    // "" = the system's caption.
    const std::string& ActionButtonCaption() const { return actionCaption_; }
    void SetActionButtonCaption(const std::string& c) { actionCaption_ = c; }

    // The chosen item, or Nil when the dialog was cancelled or closed.
    virtual Ref<FolderItem> ShowModal() = 0;

  protected:
    Ref<FolderItem> Run(const char* kind, const std::string& filter);

  private:
    std::string title_, actionCaption_;
    Ref<FolderItem> initialFolder_;
};

class OpenFileDialog : public FolderItemDialog {
  public:
    // Names of registered file types, separated by ";" (see FileType).
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& f) { filter_ = f; }
    Ref<FolderItem> ShowModal() override;

  private:
    std::string filter_;
};

class SelectFolderDialog : public FolderItemDialog {
  public:
    Ref<FolderItem> ShowModal() override;
};

}  // namespace platform
