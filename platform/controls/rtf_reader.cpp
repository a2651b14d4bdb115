/*
 * Builds a Document of paragraphs and formatted runs from the lexer's tokens. Reader keeps a stack
 * of group states: an opening brace copies the top entry, a closing brace drops it, and words
 * change the top entry in between. The font and color tables, the paragraph being built and the
 * finished document live outside the stack, so they survive the end of a group. Text is resolved
 * against the tables at the moment it is appended, so a table entry has to be read before the text
 * that uses it.
 */
#include "platform/controls/internal/rtf_reader.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "platform/base/cp1252.h"
#include "platform/controls/internal/rtf_lexer.h"

namespace plat::rtf {
namespace {

// Deeper groups are dropped whole: a bound on memory, and far beyond what
// any word processor writes.
constexpr std::size_t kMaxDepth = 256;

// Says where the characters of a group go. It is part of the group state, so nested groups inherit
// it and a closing brace restores the outer one.
enum class Destination { Text, FontTable, ColorTable, Skipped };

// Groups whose content is not text to show.
constexpr std::array<std::string_view, 20> kSkippedDestinations = {
    "stylesheet", "info",       "pict",     "object",     "header",  "headerl",  "headerr",
    "headerf",    "footer",     "footerl",  "footerr",    "footerf", "footnote", "fldinst",
    "listtable",  "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl", "themedata"};

// Words that stand for one character of the code page.
struct NamedCharacter {
    std::string_view word;
    // A Windows-1252 code, appended just like a byte that came from a hex escape.
    char byte;
};
constexpr std::array<NamedCharacter, 7> kNamedCharacters = {{{"lquote", '\x91'},
                                                             {"rquote", '\x92'},
                                                             {"ldblquote", '\x93'},
                                                             {"rdblquote", '\x94'},
                                                             {"bullet", '\x95'},
                                                             {"endash", '\x96'},
                                                             {"emdash", '\x97'}}};

struct AlignmentWord {
    std::string_view word;
    Alignment alignment;
};
constexpr std::array<AlignmentWord, 4> kAlignments = {{{"ql", Alignment::Left},
                                                       {"qc", Alignment::Center},
                                                       {"qr", Alignment::Right},
                                                       {"qj", Alignment::Justify}}};

// Paragraph measures in twips.
struct MeasureWord {
    std::string_view word;
    // A pointer to member lets one table lookup set whichever measure the word names.
    int ParagraphFormat::*member;
};
constexpr std::array<MeasureWord, 5> kMeasures = {{{"li", &ParagraphFormat::leftIndent},
                                                   {"fi", &ParagraphFormat::firstIndent},
                                                   {"ri", &ParagraphFormat::rightIndent},
                                                   {"sb", &ParagraphFormat::spaceBefore},
                                                   {"sa", &ParagraphFormat::spaceAfter}}};

// Character format as written: indices into the tables, resolved when text comes.
struct CharState {
    std::optional<int> font;  // none: the document's default font
    // 24 half points are 12 points, the size in force until \fs changes it and again after \plain.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // An index into the color table, where 0 is the first entry; Resolve checks it against the
    // table's size.
    int color = 0;
};

// Everything that a closing brace must undo. Anything that has to outlast its group belongs in
// Reader instead.
struct GroupState {
    CharState chars;
    ParagraphFormat paragraph;
    Destination destination = Destination::Text;
    int fallbackLength = 1;  // \ucN: characters that follow \uN for older readers
};

// A word's switch: \b and \b1 turn on, \b0 off.
bool SwitchOn(const Token& token) { return !token.hasParam || token.param != 0; }

// Good for one document: Read consumes the lexer and moves the result out, so a second call would
// not start afresh.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_lexer(bytes) {}

    Document Read()
    {
        // The bottom entry stands for what lies outside every group, which is dropped.
        m_stack.emplace_back();
        for (Token token = m_lexer.Next(); token.kind != TokenKind::End; token = m_lexer.Next()) {
            OnToken(token);
        }
        // Text after the last \par still forms a paragraph, but a file that ends with \par does
        // not gain an empty one.
        if (!m_current.runs.empty()) {
            m_document.paragraphs.push_back(std::move(m_current));
        }
        return std::move(m_document);
    }

private:
    // The reference holds until the stack next grows or shrinks. The bottom entry is never popped,
    // so there is a top entry for as long as tokens are handled.
    GroupState& Top() { return m_stack.back(); }

    // The order of the checks matters. Braces come first so that nesting stays matched even in
    // dropped or skipped groups, then raw data, then the tests for ignored content, and last the
    // fallback count.
    void OnToken(const Token& token)
    {
        if (token.kind == TokenKind::GroupOpen) {
            OnGroupOpen();
            return;
        }
        if (token.kind == TokenKind::GroupClose) {
            OnGroupClose();
            return;
        }
        if (token.kind == TokenKind::Word && token.word == "bin") {
            // Raw data could hold braces: it is passed over wherever it is.
            m_lexer.Skip(static_cast<std::size_t>(std::max(token.param, 0)));
            return;
        }
        if (m_droppedDepth > 0 || m_stack.size() == 1 ||
            Top().destination == Destination::Skipped) {
            return;
        }
        if (m_pendingFallback > 0) {
            --m_pendingFallback;
            return;
        }
        switch (token.kind) {
        case TokenKind::Word:
            OnWord(token);
            break;
        case TokenKind::Symbol:
            OnSymbol(token.byte);
            break;
        case TokenKind::Char:
            OnChar(token.byte);
            break;
        default:
            break;
        }
    }

    void OnGroupOpen()
    {
        // A brace ends the fallback early, so a short one cannot swallow text beyond its group.
        m_pendingFallback = 0;
        // The stack also holds the bottom entry, so 256 nested groups are kept and the 257th is
        // dropped. From there on braces are merely counted, until the count is back at zero.
        if (m_droppedDepth > 0 || m_stack.size() > kMaxDepth) {
            ++m_droppedDepth;
            return;
        }
        // The new group starts with the formatting and destination of the one around it. push_back
        // copes with a reference to an element of its own vector, even when it has to reallocate.
        m_stack.push_back(Top());
    }

    void OnGroupClose()
    {
        m_pendingFallback = 0;
        if (m_droppedDepth > 0) {
            --m_droppedDepth;
        } else if (m_stack.size() > 1) {
            // Returns to the outer group's formatting. A surplus closing brace finds just the
            // bottom entry and is ignored.
            m_stack.pop_back();
        }
    }

    // Destination words are tested first, then the table destinations, and the formatting words
    // last. This order matters for \f, which names the entry being defined inside the font table
    // but selects a font in text.
    void OnWord(const Token& token)
    {
        const std::string_view word = token.word;
        if (word == "fonttbl") {
            Top().destination = Destination::FontTable;
        } else if (word == "colortbl") {
            Top().destination = Destination::ColorTable;
        } else if (std::ranges::find(kSkippedDestinations, word) != kSkippedDestinations.end()) {
            Top().destination = Destination::Skipped;
        } else if (word == "deff") {
            // Stored as a number and looked up when text is appended, so it may come before the
            // font table it refers to.
            m_defaultFont = token.param;
        } else if (Top().destination == Destination::FontTable) {
            OnFontTableWord(token);
        } else if (Top().destination == Destination::ColorTable) {
            OnColorTableWord(token);
        } else if (!OnParagraphWord(token) && !OnCharacterWord(token)) {
            OnTextWord(token);
        }
    }

    void OnFontTableWord(const Token& token)
    {
        // Starts an entry: in "\f2 Arial;" the number is kept here, the letters are gathered by
        // OnFontTableChar and the semicolon stores them. Other words in the table are ignored.
        if (token.word == "f") {
            m_fontNumber = token.param;
            m_fontName.clear();
        }
    }

    void OnColorTableWord(const Token& token)
    {
        // Out-of-range values are clamped, so 300 becomes 255 instead of wrapping to 44.
        const auto component = static_cast<BYTE>(std::clamp(token.param, 0, 255));
        if (token.word == "red") {
            m_red = component;
        } else if (token.word == "green") {
            m_green = component;
        } else if (token.word == "blue") {
            m_blue = component;
        } else {
            return;
        }
        m_colorGiven = true;
    }

    // Returns whether the word was recognized; on false, OnWord goes on to the character words and
    // then to the text words.
    bool OnParagraphWord(const Token& token)
    {
        ParagraphFormat& format = Top().paragraph;
        if (token.word == "pard") {
            // Resets the current group's paragraph settings alone; character formatting is left to
            // \plain.
            format = {};
            return true;
        }
        const auto* alignment = std::ranges::find(kAlignments, token.word, &AlignmentWord::word);
        if (alignment != kAlignments.end()) {
            format.alignment = alignment->alignment;
            return true;
        }
        const auto* measure = std::ranges::find(kMeasures, token.word, &MeasureWord::word);
        if (measure != kMeasures.end()) {
            // A measure written without a number arrives as 0, so a bare \li removes the indent.
            format.*measure->member = token.param;
            return true;
        }
        return false;
    }

    bool OnCharacterWord(const Token& token)
    {
        CharState& chars = Top().chars;
        const std::string_view word = token.word;
        if (word == "plain") {
            // Also clears the font choice, which makes Resolve fall back to the document's default
            // font.
            chars = {};
        } else if (word == "b") {
            chars.bold = SwitchOn(token);
        } else if (word == "i") {
            chars.italic = SwitchOn(token);
        } else if (word == "ul") {
            chars.underline = SwitchOn(token);
        } else if (word == "ulnone") {
            chars.underline = false;
        } else if (word == "f") {
            chars.font = token.param;
        } else if (word == "fs") {
            chars.halfPoints = token.param;
        } else if (word == "cf") {
            chars.color = token.param;
        } else {
            return false;
        }
        return true;
    }

    // The last stop for a word. One that matches nothing here is ignored, so unknown control words
    // leave no trace in the text.
    void OnTextWord(const Token& token)
    {
        const std::string_view word = token.word;
        if (word == "par") {
            EndParagraph();
        } else if (word == "line") {
            Append('\n');
        } else if (word == "tab") {
            Append('\t');
        } else if (word == "uc") {
            Top().fallbackLength = std::max(token.param, 0);
        } else if (word == "u") {
            OnUnicode(token.param);
        } else if (const auto* named =
                       std::ranges::find(kNamedCharacters, word, &NamedCharacter::word);
                   named != kNamedCharacters.end()) {
            Append(named->byte);
        }
    }

    void OnSymbol(unsigned char symbol)
    {
        switch (symbol) {
        case '*':
            // Whatever destination follows is one this reader may skip.
            Top().destination = Destination::Skipped;
            break;
        case '~':
            // The no-break space of Windows-1252.
            Append('\xA0');
            break;
        case '_':
            // A non-breaking hyphen is shown as an ordinary one.
            Append('-');
            break;
        case '\r':
        case '\n':
            // Works like \par. If the backslash stands before CR LF, the CR ends the paragraph and
            // the lexer drops the LF as wrapping, so just one paragraph ends.
            EndParagraph();
            break;
        default:
            break;  // \- (optional hyphen) and symbols of no use here
        }
    }

    void OnUnicode(int param)
    {
        // Negative values stand for code points above 32767, written as signed 16 bits.
        const long codePoint = param < 0 ? long{param} + 65536 : long{param};
        m_pendingFallback = Top().fallbackLength;
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
            return;  // the second half of a pair: the first gave its '?'
        }
        // Values below -65536 are still negative after the correction and are not looked up; they
        // end as '?', like characters without a code page byte.
        const auto byte = codePoint >= 0 ? Cp1252FromUnicode(static_cast<char32_t>(codePoint))
                                        : std::nullopt;
        OnChar(byte.value_or('?'));
    }

    void OnChar(unsigned char byte)
    {
        switch (Top().destination) {
        case Destination::FontTable:
            OnFontTableChar(static_cast<char>(byte));
            break;
        case Destination::ColorTable:
            if (byte == ';') {
                // An entry without components still takes a place, which keeps later indices
                // right: in "\colortbl;\red255;" index 0 is black and index 1 is red.
                m_colors.push_back(m_colorGiven ? RGB(m_red, m_green, m_blue) : RGB(0, 0, 0));
                // Cleared for the next entry, where a component that is left out must count as 0.
                m_red = m_green = m_blue = 0;
                m_colorGiven = false;
            }
            break;
        default:
            // Control characters carry nothing to show, except the tab.
            if (byte >= 0x20 || byte == '\t') {
                Append(static_cast<char>(byte));
            }
            break;
        }
    }

    // Gathers a name up to its semicolon; a name that is never closed by one is not stored.
    void OnFontTableChar(char c)
    {
        if (c != ';') {
            m_fontName += c;
            return;
        }
        // Trims spaces at both ends: for "  Arial " first is 2 and last is 6, so five characters
        // are kept. A name of nothing but spaces is stored as empty, and a repeated font number
        // replaces the earlier name.
        const std::size_t first = m_fontName.find_first_not_of(' ');
        const std::size_t last = m_fontName.find_last_not_of(' ');
        m_fonts[m_fontNumber] =
            first == std::string::npos ? std::string() : m_fontName.substr(first, last - first + 1);
        m_fontName.clear();
    }

    // Turns indices into a face and a color. An unknown font or an index outside the color table
    // leaves the default of CharFormat in place.
    CharFormat Resolve(const CharState& chars) const
    {
        CharFormat format;
        format.halfPoints = chars.halfPoints;
        format.bold = chars.bold;
        format.italic = chars.italic;
        format.underline = chars.underline;
        const auto font = m_fonts.find(chars.font.value_or(m_defaultFont));
        if (font != m_fonts.end()) {
            format.face = font->second;
        }
        if (chars.color >= 0 && static_cast<std::size_t>(chars.color) < m_colors.size()) {
            format.color = m_colors[static_cast<std::size_t>(chars.color)];
        }
        return format;
    }

    void Append(char c)
    {
        CharFormat format = Resolve(Top().chars);
        // Compares resolved formats, not the words that led to them, so switching bold on and off
        // again with no text between does not split a run.
        if (m_current.runs.empty() || m_current.runs.back().format != format) {
            m_current.runs.push_back({std::string(), std::move(format)});
        }
        m_current.runs.back().text += c;
        // Rewritten with each character, so the settings in force at the end of a paragraph apply
        // to the whole of it.
        m_current.format = Top().paragraph;
    }

    // Called for empty paragraphs as well, so blank lines are kept, with their format.
    void EndParagraph()
    {
        m_current.format = Top().paragraph;
        m_document.paragraphs.push_back(std::move(m_current));
        // The moved-from paragraph must be reset before it is used again.
        m_current = {};
    }

    Lexer m_lexer;
    // The back is the innermost open group, and the first entry stands for the space outside them.
    std::vector<GroupState> m_stack;
    // Open groups beyond the depth limit, which have no entry in the stack.
    std::size_t m_droppedDepth = 0;
    int m_pendingFallback = 0;

    std::map<int, std::string> m_fonts;
    int m_defaultFont = 0;
    // Number and name of the font table entry now being read; they reach m_fonts at the semicolon.
    int m_fontNumber = 0;
    std::string m_fontName;

    // In the order of the table, since \cf refers to entries by position.
    std::vector<COLORREF> m_colors;
    BYTE m_red = 0;
    BYTE m_green = 0;
    BYTE m_blue = 0;
    bool m_colorGiven = false;

    Paragraph m_current;
    Document m_document;
};

}  // namespace

// Joins the runs without separators; a \line inside the paragraph shows up as a newline character.
std::string Paragraph::Text() const
{
    std::string text;
    for (const Run& run : runs) {
        text += run.text;
    }
    return text;
}

Document ReadRtf(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace plat::rtf
