/*
 * Serves random draws from one process-wide source, created on first use and replaceable at run
 * time. Random::InRange orders its bounds, takes a shared handle from Source and draws through it.
 * g_mutex guards only the choice of source; the seeded source locks its own engine, so a draw
 * never holds g_mutex.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <mutex>
#include <random>
#include <utility>

namespace platform {

struct SeededRandomSource::Impl {
    std::mutex mutex;
    std::mt19937_64 engine;
};

SeededRandomSource::SeededRandomSource() : impl_(std::make_unique<Impl>()) {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    impl_->engine.seed(seq);
}

SeededRandomSource::SeededRandomSource(uint64_t seed) : impl_(std::make_unique<Impl>()) {
    impl_->engine.seed(seed);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
SeededRandomSource::~SeededRandomSource() = default;

int64_t SeededRandomSource::InRange(int64_t lo, int64_t hi) {
    std::lock_guard lock(impl_->mutex);
    return std::uniform_int_distribution<int64_t>(lo, hi)(impl_->engine);
}

int64_t ScriptedRandomSource::InRange(int64_t lo, int64_t hi) {
    ++draws_;
    if (values_.empty()) return lo;
    // With values 5 and 99 and the range 1..6, the draws are 5, 6, 6: next_ stops at 2 and the
    // index stays at 1.
    int64_t v = values_[std::min(next_, values_.size() - 1)];
    if (next_ < values_.size()) ++next_;
    return std::clamp(v, lo, hi);
}

namespace {

std::mutex g_mutex;
std::shared_ptr<RandomSource> g_source;

std::shared_ptr<RandomSource> Source() {
    std::lock_guard lock(g_mutex);
    if (!g_source) g_source = std::make_shared<SeededRandomSource>();
    return g_source;
}

}  // namespace

RandomSource& CurrentRandomSource() { return *Source(); }

void SetRandomSource(std::shared_ptr<RandomSource> source) {
    std::lock_guard lock(g_mutex);
    g_source = source ? std::move(source) : std::make_shared<SeededRandomSource>();
}

int Random::InRange(int lo, int hi) {
    // The distribution and std::clamp both require lo <= hi.
    if (lo > hi) std::swap(lo, hi);
    // Held for the draw, so a source replaced meanwhile by another thread stays alive.
    std::shared_ptr<RandomSource> source = Source();
    return static_cast<int>(source->InRange(lo, hi));
}

}  // namespace platform
