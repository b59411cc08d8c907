// Which two interface pictures each hour button of the background-music clock shows: its face
// while on and its face while off. The pairing is a fixed table, not a rule.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Picture.h"

namespace bgm {

using PictureAccessor = platform::Ref<platform::Picture> (*)();

struct HourFaces {
    int onNumber, offNumber;  // n of "time<n>"
    PictureAccessor on, off;
};

// The faces of hour 0 ... 23; OutOfBoundsException for any other hour.
const HourFaces& FacesOfHour(int hour);

}  // namespace bgm
