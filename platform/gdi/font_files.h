// What the window system tells the drawing layer between frames.
#pragma once

namespace plat {

// Closes the font files and FreeType's faces that text opened, keeping every
// face's metrics and the glyphs made: the screen draws from those frame after
// frame, and a glyph not made yet opens its face again. What they held goes
// back to the system.
void CloseFontFiles();

// How many faces FreeType holds open now (for tests).
int OpenFaceCount();

}  // namespace plat
