#include "platform/session/resource_fonts.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <strings.h>

#include "platform/gdi/font_check.h"
#include "platform/user/dialog_template.h"
#include "platform/user/resource_table.h"
#include "platform/user/resources.h"

namespace plat {

namespace {

constexpr std::string_view kFontTable = "{\\fonttbl";
// What the stand-ins come in where the resource set names none the program knows.
constexpr std::string_view kDefaultPackage = "fonts-liberation2";

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// From the '{' at i, the index just past its matching '}' (or the end).
std::size_t SkipGroup(std::string_view rtf, std::size_t i)
{
    int depth = 0;
    for (; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;  // an escaped brace or backslash counts for nothing
        } else if (rtf[i] == '{') {
            ++depth;
        } else if (rtf[i] == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return rtf.size();
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsType(const ResourceId& type, LPCSTR wanted)
{
    if (IS_INTRESOURCE(wanted))
        return !type.m_pszName && type.m_nOrdinal == WORD(reinterpret_cast<UINT_PTR>(wanted));
    return type.m_pszName && strcasecmp(type.m_pszName, wanted) == 0;
}

void AddFace(std::vector<std::string>& faces, std::string face)
{
    const auto same = [&](const std::string& known) { return strcasecmp(known.c_str(), face.c_str()) == 0; };
    if (!face.empty() && std::none_of(faces.begin(), faces.end(), same))
        faces.push_back(std::move(face));
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// The table is a group of entries, each a group of control words and the
// face's name up to a ';' ({\f1\froman\fprq2\fcharset0 Times New Roman;}),
// or all of them in the table's own group; {\*\panose ...} and the like are
// skipped, \'hh is a byte of code page 1252.
std::vector<std::string> RtfFontTableFaces(std::string_view rtf)
{
    std::vector<std::string> faces;
    const std::size_t start = rtf.find(kFontTable);
    if (start == std::string_view::npos)
        return faces;
    const std::size_t end = SkipGroup(rtf, start);
    std::string name;
    std::size_t i = start + kFontTable.size();
    while (i < end) {
        const char c = rtf[i];
        if (c == '{' && rtf.substr(i + 1, 2) == "\\*") {
            i = SkipGroup(rtf, i);
        } else if (c == '{' || c == '}') {
            name.clear();
            ++i;
        } else if (c == '\\' && i + 1 < end) {
            const char next = rtf[i + 1];
            if (next == '\'' && i + 3 < end && HexDigit(rtf[i + 2]) >= 0 && HexDigit(rtf[i + 3]) >= 0) {
                name += char(HexDigit(rtf[i + 2]) * 16 + HexDigit(rtf[i + 3]));
                i += 4;
            } else if (std::isalpha(static_cast<unsigned char>(next))) {
                // A control word, its number, and the one space that ends it.
                i += 1;
                while (i < end && std::isalpha(static_cast<unsigned char>(rtf[i])))
                    ++i;
                if (i < end && rtf[i] == '-')
                    ++i;
                while (i < end && std::isdigit(static_cast<unsigned char>(rtf[i])))
                    ++i;
                if (i < end && rtf[i] == ' ')
                    ++i;
            } else {
                i += 2;  // a control symbol
            }
        } else if (c == ';') {
            AddFace(faces, Trimmed(name));
            name.clear();
            ++i;
        } else {
            if (c != '\r' && c != '\n')
                name += c;
            ++i;
        }
    }
    return faces;
}

std::vector<std::string> ResourceFaceNames()
{
    std::vector<std::string> faces;
    for (const ResourceEntry& entry : ResourceTable()) {
        const std::span<const BYTE> data(entry.m_pData, entry.m_nSize);
        if (IsType(entry.m_type, RT_DIALOG)) {
            if (const auto dialog = ParseDialogTemplate(data))
                AddFace(faces, dialog->m_strFontName);
        } else if (IsType(entry.m_type, "RTF")) {
            const std::string_view rtf(reinterpret_cast<const char*>(data.data()), data.size());
            for (std::string& face : RtfFontTableFaces(rtf))
                AddFace(faces, std::move(face));
        }
    }
    return faces;
}

FontCheck CheckResourceFonts()
{
    // Every face the program draws in is found now, so that no first paint
    // waits for fontconfig; the check itself then reads what was found.
    const std::vector<std::string> faces = ResourceFaceNames();
    SettleFaces(faces);
    FontCheck check;
    std::vector<std::string> missing;
    std::string package;
    for (const std::string& face : faces) {
        const FaceResolution found = ResolveFaceName(face);
        if (package.empty())
            package = found.package;
        if (found.used.empty()) {
            missing.push_back(Quoted(face));
        } else if (!found.fits) {
            std::string line = "the face " + Quoted(face) + " is drawn in " + found.used;
            if (!found.standIn.empty())
                line += ": install " + found.package + " for " + found.standIn + ", which has its metrics";
            check.warnings.push_back(std::move(line));
        }
    }
    if (!missing.empty()) {
        std::string names;
        for (const std::string& name : missing)
            names += (names.empty() ? "" : ", ") + name;
        check.failure = "no font found for " + names + " (fontconfig finds none at all): install " +
                        (package.empty() ? std::string(kDefaultPackage) : package);
    }
    return check;
}

}  // namespace plat
