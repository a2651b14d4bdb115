// Writing a surface to an image file, for screenshots of a display.
#pragma once

#include <string>

#include "platform/gdi/surface.h"

namespace plat {

// A 24-bit bottom-up BMP; false if the file cannot be written.
bool WriteBmp(const Surface& surface, const std::string& path);

// A PNG when the path ends in ".png" (any case), a BMP otherwise; false if the
// file cannot be written.
bool WriteScreenshot(const Surface& surface, const std::string& path);

}  // namespace plat
