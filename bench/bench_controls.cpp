// What one spinning-CD frame costs: RotateY on the render thread for a 300 x 300 and a
// 1400 x 1400 face (flat, turned and nearly edge-on), a whole render run with its hand-over,
// the back face built once a turn, and the main thread's repaint of the spinner.
#include <benchmark/benchmark.h>

#include "controls/CdFrameRenderer.h"
#include "controls/CdTurn.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

namespace {

using platform::Color;
using platform::New;
using platform::Picture;
using platform::Ref;

Ref<Picture> Cover(int size) {
    auto p = New<Picture>(size, size);
    auto g = p->Graphics();
    for (int i = 0; i < size; i += 8) {
        g->SetDrawingColor(Color::RGB(i % 256, (i * 3) % 256, 200));
        g->FillRectangle(i, 0, 4, size);
    }
    g->SetDrawingColor(Color::RGB(230, 120, 20));
    g->FillOval(size * 0.05, size * 0.05, size * 0.9, size * 0.9);
    return p;
}

// Arguments: face size, frame count (0 flat, 30 turned, 88 nearly edge-on).
void BM_RotateY(benchmark::State& state) {
    int size = int(state.range(0));
    double angle = controls::TurnAngle(int(state.range(1)));
    auto face = Cover(size);
    controls::CdFrameRenderer renderer;
    for (auto _ : state) {
        auto frame = renderer.RotateY(face, angle, 0.3);
        benchmark::DoNotOptimize(frame->Surface());
    }
}
BENCHMARK(BM_RotateY)
    ->Args({300, 0})
    ->Args({300, 30})
    ->Args({300, 88})
    ->Args({1400, 0})
    ->Args({1400, 30})
    ->Args({1400, 88})
    ->Unit(benchmark::kMillisecond);

// A whole turn's worth of render runs, as the render thread does them: RotateY and the
// finished frame given up to the main thread (so every frame draws into a new picture).
void BM_RenderRunOverATurn(benchmark::State& state) {
    int size = int(state.range(0));
    auto face = Cover(size);
    controls::CdFrameRenderer renderer;
    int frameCount = 0;
    for (auto _ : state) {
        frameCount = controls::NextFrameCount(frameCount);
        renderer.RotateY(face, controls::TurnAngle(frameCount), 0.3);
        auto finished = renderer.TakeFrame();
        benchmark::DoNotOptimize(finished->Surface());
    }
}
BENCHMARK(BM_RenderRunOverATurn)->Arg(300)->Arg(1400)->Unit(benchmark::kMillisecond);

// The back face, built once a turn at frame 90.
void BM_BackFace(benchmark::State& state) {
    auto background = Cover(int(state.range(0)));
    for (auto _ : state) {
        auto face = controls::ComposeBackFace(background, "Blue Monday", "New Order");
        benchmark::DoNotOptimize(face->Surface());
    }
}
BENCHMARK(BM_BackFace)->Arg(300)->Arg(1400)->Unit(benchmark::kMillisecond);

// The main thread's share of a frame: the spinner's canvas repainted from the frame, at the
// design size and at the size of the CD page.
void BM_SpinnerRepaint(benchmark::State& state) {
    int w = int(state.range(0)), h = int(state.range(1));
    controls::CdFrameRenderer renderer;
    auto frame = renderer.RotateY(Cover(300), controls::TurnAngle(30), 0.3);
    auto window = New<Picture>(w, h);
    for (auto _ : state) {
        auto g = window->Graphics();
        g->DrawPicture(frame, 0, 0, w, h, 0, 0, frame->Width(), frame->Height());
        benchmark::DoNotOptimize(window->Surface());
    }
}
BENCHMARK(BM_SpinnerRepaint)->Args({300, 300})->Args({983, 558})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
