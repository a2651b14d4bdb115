// The faces the program's platform names, and what the program knows of
// them: their metric-compatible stand-ins and the design metrics they share
// with those, so that a font keeps the cell and widths of the face it asks
// for whatever face fontconfig finds to draw it.
#pragma once

#include <array>
#include <string_view>

namespace plat {

// A face's metrics in its design units, as its font tables give them.
struct DesignMetrics {
    int unitsPerEm = 2048;
    int ascent = 0;        // the OS/2 table's clipping ascent
    int descent = 0;       // the OS/2 table's clipping descent
    int lineGap = 0;       // leading beyond the clipping cell (hhea), may be negative
    int averageWidth = 0;  // OS/2 xAvgCharWidth; 0 when the face has none
    int maxAdvance = 0;
    int underlinePosition = 0;  // of the underline's centre, negative below the baseline
    int underlineThickness = 0;
    int letterWidths = 0;  // the advances of A to Z and a to z, added up
};

// A family of faces with the metrics of a face the program names: the
// family the program draws it in, the families with the same metrics that
// serve as well, and the package that provides the first.
struct StandIn {
    std::string_view family;                    // as fontconfig names it
    std::array<std::string_view, 3> equivalents;  // lower case, the stand-in itself first
    std::string_view generic;                   // fontconfig's generic family of the same kind
    std::string_view package;                   // the Debian package of the stand-in
    std::array<DesignMetrics, 4> styles;        // regular, bold, italic, bold italic

    const DesignMetrics& Style(bool bold, bool italic) const { return styles[(bold ? 1 : 0) + (italic ? 2 : 0)]; }
    bool IsEquivalent(std::string_view lowerFamily) const;
};

// A face name the program uses (lower case) and its stand-in; a width scale
// other than 1 draws and measures it narrower or wider than the stand-in.
struct KnownFace {
    std::string_view name;
    const StandIn* standIn;
    double widthScale = 1.0;
};

// The face named so (lower case), or null for a name the program does not know.
const KnownFace* FindKnownFace(std::string_view lowerName);

// The stand-in for faces of no known name.
const StandIn& SansStandIn();

}  // namespace plat
