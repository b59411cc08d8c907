// Repaint cost of a window of 250 controls (120 of them stretched pictures) at 983x558 on the
// offscreen backend: a full repaint, and a repaint that marks one 300x300 control.
#include <benchmark/benchmark.h>

#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

using namespace platform;

namespace {

// The art is 400x400 so that every draw of it in the window has to scale it down, to 37x53 in the
// grid and 300x300 in the big control.
Ref<Picture> MakeArt() {
    auto p = New<Picture>(400, 400);
    auto g = p->Graphics();
    g->SetDrawingColor(Color::RGB(200, 120, 40));
    g->FillRoundRectangle(0, 0, 400, 400, 60, 60);
    g->SetDrawingColor(Color::RGB(30, 60, 160));
    g->FillOval(80, 80, 240, 240);
    return p;
}

class BusyWindow : public DesktopWindow {
public:
    Ref<DesktopCanvas> big;

protected:
    void Layout() override { SetSize(983, 558); }
    void CreateControls() override {
        Ref<Picture> art = MakeArt();
        // 25 columns by 10 rows, with a 2 pixel gap between cells. The last cell, i = 249, is
        // column 24, row 9 and ends at 973x548, just inside the 983x558 window.
        for (int i = 0; i < 250; ++i) {
            auto c = Add<DesktopCanvas>(std::string("C").append(std::to_string(i)));
            int col = i % 25, row = i / 25;
            c->SetBounds(col * 39, row * 55, 37, 53);
            if (i % 25 < 12) {  // 120 stretched pictures
                // The handler holds its own Ref to the picture because it runs after
                // CreateControls has returned; all the picture controls share that one picture.
                c->Paint.Bind([art](DesktopCanvas*, Graphics& g, const PaintAreas&) {
                    g.DrawPicture(art, 0, 0, g.Width(), g.Height(), 0, 0, 400, 400);
                });
            } else {
                c->Paint.Bind([i](DesktopCanvas*, Graphics& g, const PaintAreas&) {
                    // The remainder keeps red within 0 to 199, so i = 212 gives 12.
                    g.SetDrawingColor(Color::RGB(i % 200, 80, 120));
                    g.FillRoundRectangle(0, 0, g.Width(), g.Height(), 8, 8);
                });
            }
        }
        big = Add<DesktopCanvas>("Big");
        // Covers 340 to 640 across and 120 to 420 down, which overlaps grid columns 8 to 16 and
        // rows 2 to 7, both pictures and rounded rectangles.
        big->SetBounds(340, 120, 300, 300);
        big->Paint.Bind([art](DesktopCanvas*, Graphics& g, const PaintAreas&) {
            g.DrawPicture(art, 0, 0, g.Width(), g.Height(), 0, 0, 400, 400);
        });
    }
};

Ref<BusyWindow> Window() {
    // Built on the first call and shared by the benchmarks, which call this before their timed
    // loops. The backend has to be chosen before the window is made.
    static Ref<BusyWindow> w = [] {
        DesktopApplication::UseBackend(DesktopApplication::Backend::Offscreen);
        return DesktopWindow::Make<BusyWindow>();
    }();
    return w;
}

void BM_FullRepaint(benchmark::State& state) {
    auto w = Window();
    for (auto _ : state) w->Refresh(true);
    // The 250 grid controls and the big one.
    state.counters["controls"] = 251;
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RepaintOne300x300(benchmark::State& state) {
    auto w = Window();
    for (auto _ : state) w->big->Refresh(true);
}
BENCHMARK(BM_RepaintOne300x300)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_IdleLoop(benchmark::State& state) {
    auto w = Window();
    w->Refresh(true);
    // Read after the refresh, so the counter holds just the paint passes added from here on,
    // summed over all iterations.
    int before = w->PaintPassCount();
    for (auto _ : state) DesktopApplication::DoEvents();
    state.counters["paints"] = w->PaintPassCount() - before;
}
BENCHMARK(BM_IdleLoop);

}  // namespace

BENCHMARK_MAIN();
