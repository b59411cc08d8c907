// Random: whole numbers drawn uniformly from a closed range. Every Random draws from one
// process-wide source, seeded once, so draws made in quick succession never repeat for
// want of a fresh seed. Tests replace the source to script the draws.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A whole number in lo..hi, both included; lo <= hi.
    virtual int64_t InRange(int64_t lo, int64_t hi) = 0;
};

// A Mersenne Twister seeded from the system's entropy once, or from a fixed seed for
// repeatable runs. Safe to share between threads.
class SeededRandomSource final : public RandomSource {
  public:
    SeededRandomSource();
    explicit SeededRandomSource(uint64_t seed);
    ~SeededRandomSource() override;
    int64_t InRange(int64_t lo, int64_t hi) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Gives the listed numbers in turn (each clamped into the asked range), then the last
// one again; with no numbers, always lo.
class ScriptedRandomSource final : public RandomSource {
  public:
    explicit ScriptedRandomSource(std::vector<int64_t> values) : values_(std::move(values)) {}
    int64_t InRange(int64_t lo, int64_t hi) override;
    int Draws() const noexcept { return draws_; }

  private:
    std::vector<int64_t> values_;
    std::size_t next_ = 0;
    int draws_ = 0;
};

RandomSource& CurrentRandomSource();
void SetRandomSource(std::shared_ptr<RandomSource> source);  // nullptr restores the default

class Random {
  public:
    Random() = default;
    // A whole number from lo to hi, both included; the bounds may come in either order.
    int InRange(int lo, int hi);
    // The seed is kept for reading back only: the draws come from the shared source.
    int64_t Seed() const noexcept { return seed_; }
    void SetSeed(int64_t seed) noexcept { seed_ = seed; }

  private:
    int64_t seed_ = 0;
};

}  // namespace platform
