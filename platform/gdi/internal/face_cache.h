// The faces opened so far, one per font file, size, synthesised style and
// width scale, shared by every font handle that asks for the same.
#pragma once

#include <memory>

#include "platform/gdi/internal/font_face.h"
#include "platform/gdi/text.h"

namespace plat {

// The face that draws a logical font: never null, whatever the face name.
std::shared_ptr<FontFace> AcquireFace(const LOGFONT& logFont);

}  // namespace plat
