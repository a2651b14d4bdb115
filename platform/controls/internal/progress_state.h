// What a progress bar holds: its range, position and step.
#pragma once

namespace plat {

struct Bar {
    int low = 0;
    int high = 100;
    int pos = 0;
    int step = 10;
};

}  // namespace plat
