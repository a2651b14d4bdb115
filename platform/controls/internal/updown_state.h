// What an up-down control holds: its range, position and the arrow held.
#pragma once

namespace plat {

// The two arrows: the one toward the lower bound and the one toward the upper.
enum class SpinArrow { None, Lower, Upper };

struct Spin {
    int lower = 100;
    int upper = 0;
    int pos = 0;
    SpinArrow held = SpinArrow::None;  // the arrow the left button went down on
    bool over = false;       // the mouse is over the held arrow
    bool repeating = false;  // the first repeat has come
};

}  // namespace plat
