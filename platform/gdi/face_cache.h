// The faces opened so far, one per font file, size, synthesised style and
// width scale, shared by every font handle that asks for the same.
#pragma once

#include "platform/gdi/font_face.h"
#include "platform/gdi/text.h"

#include <memory>

namespace plat {

// The face that draws a logical font: never null, whatever the face name.
std::shared_ptr<FontFace> AcquireFace(const LOGFONT& logFont);

}  // namespace plat
