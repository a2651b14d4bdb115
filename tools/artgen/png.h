#pragma once

#include "tools/artgen/canvas.h"

#include <filesystem>

namespace artgen {

// The canvas as an 8-bit RGBA PNG: the coverage becomes the alpha channel, the colour is the
// pixel's own (not premultiplied). Nothing in the file depends on the time or the machine.
void WritePng(const std::filesystem::path& path, const Canvas& canvas);

}  // namespace artgen
