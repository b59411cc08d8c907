// How long the drawing calls take that a full repaint is made of: 120 stretched pictures on a
// 983 × 558 window, one spinner frame of column draws, and text.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

namespace {

using platform::Color;
using platform::New;
using platform::Picture;
using platform::Ref;

Ref<Picture> Face(int size) {
    auto p = New<Picture>(size, size);
    auto g = p->Graphics();
    for (int i = 0; i < size; i += 8) {
        g->SetDrawingColor(Color::RGB(i % 256, (i * 3) % 256, 200, i % 64));
        g->FillRectangle(i, 0, 4, size);
    }
    return p;
}

// 120 faces of the given size stretched into tiles of tile × tile, 12 by 10.
void BM_StretchedPictures(benchmark::State& state) {
    int source = int(state.range(0)), tile = int(state.range(1));
    std::vector<Ref<Picture>> faces;
    for (int i = 0; i < 8; ++i) faces.push_back(Face(source));
    auto window = New<Picture>(983, 558);
    for (auto _ : state) {
        auto g = window->Graphics();
        g->SetDrawingColor(Color::RGB(1, 0, 42));
        g->FillRectangle(0, 0, 983, 558);
        for (int i = 0; i < 120; ++i) {
            const auto& f = faces[i % faces.size()];
            g->DrawPicture(f, (i % 12) * 81.5, (i / 12) * 55.5, tile, tile, 0, 0, f->Width(),
                           f->Height());
        }
        benchmark::DoNotOptimize(window->Surface());
    }
    state.SetItemsProcessed(state.iterations() * 120);
}
BENCHMARK(BM_StretchedPictures)
    ->Args({300, 80})
    ->Args({800, 80})
    ->Args({100, 220})
    ->Unit(benchmark::kMillisecond);

// One 300 × 345 spinner frame: 301 one-pixel columns, each stretched to a real height.
void BM_SpinnerFrame(benchmark::State& state) {
    auto buffer = Face(300);
    auto out = New<Picture>(300, 345);
    for (auto _ : state) {
        auto g = out->Graphics();
        g->ClearRectangle(0, 0, 300, 345);
        for (int x = 0; x <= 300; ++x) {
            double u = 300 + (150 - x) * 0.15;
            g->DrawPicture(buffer, x, 345 * 0.5 - u * 0.5, 1, u, x, 0, 1, 300);
        }
        benchmark::DoNotOptimize(out->Surface());
    }
}
BENCHMARK(BM_SpinnerFrame)->Unit(benchmark::kMillisecond);

// 40 labels of text measured and drawn.
void BM_Text(benchmark::State& state) {
    auto window = New<Picture>(983, 558);
    for (auto _ : state) {
        auto g = window->Graphics();
        g->SetFontSize(22);
        for (int i = 0; i < 40; ++i) {
            double w = g->TextWidth("Artist name and title");
            g->DrawText("Artist name and title", (i % 4) * 240 + (240 - w) / 2, 30 + (i / 4) * 52);
        }
    }
}
BENCHMARK(BM_Text)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
