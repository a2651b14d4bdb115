/*
 * Turns the program's arguments and the text of TOURBELIN_SCALE into one CCommandLine value, and
 * holds the help and version texts. Parse walks the arguments once, left to right, and stops at
 * the first help or version request or the first mistake. The small parsers return an empty
 * optional for bad text, which Parse turns into a refusal with its reason. The variable is looked
 * at last, after the arguments have been accepted. Nothing is printed here: the caller acts on
 * m_action.
 */
#include "app/command_line.h"

#include <charconv>
#include <string_view>

#include "platform/display/screen_scale.h"

const char* const g_pszVersion = "Tourbelin " TOURBELIN_VERSION "\n";

// The limits and defaults are written out by hand here, so a change to the constants below must be
// repeated in this text.
const char* const g_pszUsage =
    "Usage: tourbelin [OPTION]...\n"
    "A closed container of gas seen as moving particles, with its temperature,\n"
    "its pressure and the hits on the surface S, and a catalogue of titles.\n"
    "\n"
    "Options:\n"
    "  --scale K        show each pixel as K x K pixels of the screen, K from 1 to 8;\n"
    "                   by default the largest K that leaves at least 1920 x 1080\n"
    "  --window[=WxH]   a window of W x H pixels (1280x800 when not given) in place\n"
    "                   of the full screen, at the same scale\n"
    "  --display N      the screen to show on, 0 the first; by default the screen\n"
    "                   that holds the mouse pointer\n"
    "  --help           print this help and exit\n"
    "  --version        print the version and exit\n"
    "\n"
    "Keys:\n"
    "  Tab, Shift+Tab   move from control to control\n"
    "  Space            press the button that has the focus\n"
    "  Enter            in the count box, take the number of particles at once;\n"
    "                   in the catalogue, end the program\n"
    "  Alt+T            \"Terminer\": end the program, from the simulation\n"
    "  Escape           end the program\n"
    "\n"
    "Environment:\n"
    "  TOURBELIN_SCALE  K, as --scale gives it; --scale wins\n"
    "\n"
    "Exit status: 0 when the program ends normally, 1 when the display cannot be\n"
    "opened or no font is installed (fonts-liberation2 provides the program's),\n"
    "2 when the command line is refused.\n";

namespace {

constexpr SIZE kDefaultWindow{1280, 800};
// A window smaller than the smallest screen the program runs on, or larger
// than the largest, is a typing error.
constexpr SIZE kSmallestWindow{320, 240};
// Both limits are inclusive, and the refusal message for --window spells them out again.
constexpr SIZE kLargestWindow{7680, 4320};
// Bounds the number only; whether such a screen exists is not checked here.
constexpr int kMaxScreen = 63;

// The whole text must be the number: "12a" stops the conversion before the end and is refused, as
// are empty text, a leading space or plus sign, and a value too big for int.
std::optional<int> WholeNumber(std::string_view text, int nMin, int nMax)
{
    int nValue = 0;
    const auto [pEnd, error] = std::from_chars(text.data(), text.data() + text.size(), nValue);
    if (error != std::errc() || pEnd != text.data() + text.size() || nValue < nMin || nValue > nMax)
        return std::nullopt;
    return nValue;
}

std::optional<SIZE> WindowSize(std::string_view text)
{
    // The split is at the first 'x', so "800x600x2" leaves "600x2" as the height, which is
    // refused.
    const std::size_t nCross = text.find('x');
    if (nCross == std::string_view::npos)
        return std::nullopt;
    const auto nWidth = WholeNumber(text.substr(0, nCross), kSmallestWindow.cx, kLargestWindow.cx);
    const auto nHeight = WholeNumber(text.substr(nCross + 1), kSmallestWindow.cy, kLargestWindow.cy);
    if (!nWidth || !nHeight)
        return std::nullopt;
    return SIZE{*nWidth, *nHeight};
}

CCommandLine Refused(std::string strError)
{
    // Starting from a fresh object drops the options read before the mistake.
    CCommandLine line;
    line.m_action = CCommandLine::Action::Refuse;
    line.m_strError = std::move(strError);
    return line;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

const std::string g_strScaleRange = " (a whole number from 1 to " + std::to_string(plat::kMaxScale) + ")";

}  // namespace

CCommandLine CCommandLine::Parse(std::span<const char* const> args, const char* pszScale)
{
    CCommandLine line;
    std::optional<int> nOptionScale;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const std::size_t nEquals = arg.find('=');
        // Without '=', nEquals is npos and the name is the whole argument.
        const std::string_view name = arg.substr(0, nEquals);
        // Absent and empty differ: "--scale=" has an empty value, which is refused, and does not
        // reach for the next argument.
        std::optional<std::string_view> value;
        if (nEquals != std::string_view::npos)
            value = arg.substr(nEquals + 1);
        // The options that take a value take it after '=' or as the next argument.
        const auto take = [&]() -> std::optional<std::string_view> {
            if (value)
                return value;
            // Advancing i keeps the loop from reading the value as an option. The value may look
            // like one: "--scale --help" is refused as a bad scale.
            if (i + 1 < args.size())
                return std::string_view(args[++i]);
            return std::nullopt;
        };
        if ((name == "--help" || name == "-h") && !value) {
            line.m_action = Action::Help;
            return line;
        }
        if (name == "--version" && !value) {
            line.m_action = Action::Version;
            return line;
        }
        if (name == "--scale") {
            const auto text = take();
            if (!text)
                return Refused("--scale needs a value" + g_strScaleRange);
            // When the option is repeated, the last value stands, but each one must be valid.
            nOptionScale = WholeNumber(*text, 1, plat::kMaxScale);
            if (!nOptionScale)
                return Refused("bad value for --scale: " + Quoted(*text) + g_strScaleRange);
        } else if (name == "--window") {
            // The size is taken only after '=': in "--window 800x600" the second argument is
            // refused as an unknown option.
            line.m_options.window = value ? WindowSize(*value) : kDefaultWindow;
            if (!line.m_options.window)
                return Refused("bad size for --window: " + Quoted(*value) +
                               " (width x height, such as 1280x800, from 320x240 to 7680x4320)");
        } else if (name == "--display") {
            const auto text = take();
            if (!text)
                return Refused("--display needs a screen number (0 is the first)");
            line.m_options.screen = WholeNumber(*text, 0, kMaxScreen);
            if (!line.m_options.screen)
                return Refused("bad screen number for --display: " + Quoted(*text) + " (0 is the first)");
        } else {
            return Refused("unknown option " + Quoted(arg));
        }
    }
    line.m_options.scale = nOptionScale;
    // With --scale given, a bad variable goes unnoticed; without it, a variable set to empty text
    // is refused.
    if (!nOptionScale && pszScale) {
        line.m_options.scale = WholeNumber(pszScale, 1, plat::kMaxScale);
        if (!line.m_options.scale)
            return Refused("bad value for TOURBELIN_SCALE: " + Quoted(pszScale) + g_strScaleRange);
    }
    return line;
}
