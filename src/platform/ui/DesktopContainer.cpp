/*
 * Owns named objects through registry_ and ties registered controls to this container as owner
 * and, by default, parent. Build runs the subclass hooks once, and registering a nested container
 * builds it in turn. EmbedWithin places the container under a parent and catches up on opening if
 * the window is already open.
 */
#include "platform/ui/DesktopContainer.h"

#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/TreeAccess.h"

namespace platform {

using internal::CheckMainThread;
using internal::TreeAccess;

DesktopContainer::DesktopContainer() = default;

// Another Ref may keep a control alive after its container, so the back pointer is cleared.
DesktopContainer::~DesktopContainer() {
    for (const auto& e : registry_.Entries())
        if (auto c = RefCast<DesktopUIControl>(e.object)) TreeAccess::SetOwnerContainer(*c, nullptr);
}

void DesktopContainer::Build() {
    CheckMainThread();
    if (built_ || building_) return;
    building_ = true;
    Layout();
    // Read after Layout, which may set the size, and before CreateControls adds children for it.
    designWidth_ = Width();
    designHeight_ = Height();
    CreateControls();
    building_ = false;
    built_ = true;
}

void DesktopContainer::Register(const std::string& name, const Ref<Object>& obj) {
    CheckMainThread();
    // Comes first because it throws for Nil or a used name, before obj has been changed.
    registry_.Add(name, obj);
    // Inside a container the name says whose it is: "CdSpinner1.Thread1".
    NameForDiagnostics(obj, Name().empty() ? name : Name() + "." + name);
    if (auto c = RefCast<DesktopUIControl>(obj)) {
        if (c->Name().empty()) c->SetName(name);
        TreeAccess::SetRegistry(*c, &registry_);
        TreeAccess::SetOwnerContainer(*c, this);
        if (!TreeAccess::RawParent(*c)) TreeAccess::AttachTo(*c, this);
        // Comes last, so the nested container's hooks run with its name, owner and parent in
        // place.
        if (auto k = RefCast<DesktopContainer>(obj)) k->Build();
    }
}

void DesktopContainer::EmbedWithin(const Ref<DesktopUIControl>& parent, int left, int top, int width,
                                   int height) {
    CheckMainThread();
    DesktopUIControl& p = *parent;  // Nil raises
    TreeAccess::InvalidateWhole(*this);
    TreeAccess::AttachTo(*this, &p);
    // A parent without its own space shares its owner's coordinates, so its position is added.
    // With p.Left() 100, Left() 5 and left 10 the result is 115; if p has its own space it is 15.
    int baseLeft = TreeAccess::OwnSpace(p) ? 0 : p.Left();
    int baseTop = TreeAccess::OwnSpace(p) ? 0 : p.Top();
    int newLeft = baseLeft + Left() + left, newTop = baseTop + Top() + top;
    if (newLeft != Left() || newTop != Top()) SetBounds(newLeft, newTop, Width(), Height());
    TreeAccess::SetSizeRaw(*this, width == -1 ? Width() : width, height == -1 ? Height() : height);
    TreeAccess::RelayoutChildren(*this);
    TreeAccess::InvalidateWhole(*this);
    Event_Resized();
    DesktopWindow* w = TreeAccess::WindowOf(*this);
    if (w && internal::WindowAccess::HasOpened(*w)) {
        // Registered objects are opened before the container itself, and MarkOpened decides
        // whether its own event is still due.
        internal::RaiseOpeningTree(registry_);
        if (TreeAccess::MarkOpened(*this))
            internal::Enter((Name() + ".Opening").c_str(), [this] { Event_Opening(); });
    }
}

void DesktopContainer::SetHasBackgroundColor(bool v) {
    CheckMainThread();
    if (v == hasBackgroundColor_) return;
    hasBackgroundColor_ = v;
    Invalidate();
}

void DesktopContainer::SetBackgroundColor(ColorGroup c) {
    CheckMainThread();
    backgroundColor_ = c;
    if (hasBackgroundColor_) Invalidate();
}

void DesktopContainer::HandlePaint(Graphics& g, const PaintAreas& areas) {
    if (hasBackgroundColor_) {
        g.SetDrawingColor(backgroundColor_.Resolve());
        g.FillRectangle(0, 0, g.Width(), g.Height());
        g.SetDrawingColor(Color::Black());
    }
    Event_Paint(g, areas);
}

void DesktopContainer::HandleClosed() {
    // Timers are retired first, so they are out of the way while the joins wait.
    registry_.StopTimers();
    registry_.JoinThreads();
}

}  // namespace platform
