// The resolution of the screen, which every DC here reports and shares.
#pragma once

namespace plat {

inline constexpr int kScreenDpi = 96;

}  // namespace plat
