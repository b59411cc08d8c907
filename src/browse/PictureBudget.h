// PictureBudget: how many fitted tile pictures a grid keeps at once. Each holder reports when
// its picture is shown; past the limit the holder shown longest ago lets its picture go (it is
// made again when next shown), so scrolling through thousands of tiles keeps memory bounded.
#pragma once

#include <cstddef>
#include <list>

namespace browse {

class PictureBudget {
  public:
    class Holder {
      public:
        // Let the kept picture go; called by the budget.
        virtual void ReleaseKeptPicture() = 0;

      protected:
        Holder() = default;
        ~Holder() = default;
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;

      private:
        friend class PictureBudget;
        std::list<Holder*>::iterator place_;
        bool listed_ = false;
    };

    explicit PictureBudget(std::size_t limit) : limit_(limit) {}
    ~PictureBudget();
    PictureBudget(const PictureBudget&) = delete;
    PictureBudget& operator=(const PictureBudget&) = delete;

    // The holder keeps a picture and showed it just now.
    void Shown(Holder& h);
    // The holder keeps no picture any more (or goes away).
    void Forget(Holder& h) noexcept;
    std::size_t Kept() const noexcept { return kept_.size(); }
    std::size_t Limit() const noexcept { return limit_; }

  private:
    std::size_t limit_;
    std::list<Holder*> kept_;  // most recently shown first
};

}  // namespace browse
