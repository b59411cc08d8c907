/*
 * Answers an hour with its two button faces from a constant table indexed by the hour. The table
 * holds the addresses of the picture functions, so no picture is fetched until a caller calls one.
 */
#include "bgm/HourPictures.h"

#include <array>

#include "app/NamedPictures.h"
#include "platform/core/Exceptions.h"

namespace bgm {

namespace {

// Each number is both stored and pasted into the function's name, so the two cannot disagree: 46
// gives &Pictures::time46. The arguments must be literal digits.
#define ZELVORA_FACES(on, off) \
    HourFaces { on, off, &Pictures::time##on, &Pictures::time##off }
// Position is the hour: entry 0 is 46/47, entry 12 is 48/1.
const std::array<HourFaces, 24> kFaces = {
    ZELVORA_FACES(46, 47), ZELVORA_FACES(2, 3),   ZELVORA_FACES(6, 7),   ZELVORA_FACES(10, 11),
    ZELVORA_FACES(14, 15), ZELVORA_FACES(18, 19), ZELVORA_FACES(22, 23), ZELVORA_FACES(26, 27),
    ZELVORA_FACES(30, 31), ZELVORA_FACES(34, 35), ZELVORA_FACES(38, 39), ZELVORA_FACES(44, 45),
    ZELVORA_FACES(48, 1),  ZELVORA_FACES(4, 5),   ZELVORA_FACES(8, 9),   ZELVORA_FACES(12, 13),
    ZELVORA_FACES(16, 17), ZELVORA_FACES(20, 21), ZELVORA_FACES(24, 25), ZELVORA_FACES(28, 29),
    ZELVORA_FACES(32, 33), ZELVORA_FACES(36, 37), ZELVORA_FACES(40, 41), ZELVORA_FACES(42, 43),
};
#undef ZELVORA_FACES

}  // namespace

const HourFaces& FacesOfHour(int hour) {
    if (hour < 0 || hour >= static_cast<int>(kFaces.size()))
        throw platform::OutOfBoundsException("No hour " + std::to_string(hour) + ".");
    return kFaces[static_cast<std::size_t>(hour)];
}

}  // namespace bgm
