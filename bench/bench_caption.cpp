// How long a tile caption's cut to fit takes on Pango's widths, by the length of the title: a
// title that fits, one a little too long, and titles of up to 16,384 characters in a tile's
// room. The cut one code point at a time that it replaced runs beside it for the short ones.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "platform/core/Utf8.h"
#include "platform/ui/CaptionFit.h"
#include "platform/ui/internal/WidgetText.h"

namespace {

constexpr double kRoom = 180;  // a track tile's caption, in pixels

std::string Title(std::size_t length) {
    std::string t;
    while (t.size() < length) t += "Gentle rain over the quiet harbour at night ";
    t.resize(length);
    return t;
}

double Width(const std::string& s) {
    static const platform::internal::TextStyle style = [] {
        platform::internal::TextStyle st;
        st.fontSize = 15;
        return st;
    }();
    return platform::internal::TextWidth(style, s);
}

std::string OneAtATime(const std::string& text, double room,
                       const std::function<double(const std::string&)>& widthOf) {
    if (widthOf(text) <= room) return text;
    std::u32string points = platform::DecodeUtf8(text);
    while (!points.empty()) {
        points.pop_back();
        while (!points.empty() && points.back() == U' ') points.pop_back();
        std::string candidate = platform::EncodeUtf8(points) + "\xE2\x80\xA6";
        if (widthOf(candidate) <= room) return candidate;
    }
    return "\xE2\x80\xA6";
}

void BM_ShortenWithEllipsis(benchmark::State& state) {
    const std::string title = Title(std::size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ShortenWithEllipsis(title, kRoom, Width));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ShortenWithEllipsis)
    ->Arg(16)
    ->Arg(30)
    ->Arg(64)
    ->Arg(256)
    ->Arg(1024)
    ->Arg(4096)
    ->Arg(16384)
    ->Unit(benchmark::kMicrosecond);

void BM_ShortenOneAtATime(benchmark::State& state) {
    const std::string title = Title(std::size_t(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(OneAtATime(title, kRoom, Width));
}
BENCHMARK(BM_ShortenOneAtATime)
    ->Arg(16)
    ->Arg(30)
    ->Arg(64)
    ->Arg(256)
    ->Arg(1024)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
