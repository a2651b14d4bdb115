// The catalogue's description pane (735 x 99 pixels, with its frame and
// scroll bar): the overview streamed in and laid out at the pane's width, and
// one repaint of the pane showing it.
#include <benchmark/benchmark.h>

#include <limits>
#include <string_view>

#include "platform/controls/richedit.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"
#include "platform/user/resources.h"
#include "platform/user/user.h"
#include "resources/resource.h"

namespace {

// Measures a rich edit control taking in an RTF resource and repainting it. The resource is viewed
// in place and handed to the control in chunks through a stream callback, with this struct holding
// the position between calls. A window fixture supplies the display, session, parent and control
// that both benchmarks need. One benchmark streams the text on every pass; the other streams it
// once and times only the repaints.
struct Reader {
    std::string_view text;
    std::size_t delivered = 0;
};

DWORD Deliver(DWORD_PTR cookie, LPBYTE buffer, LONG capacity, LONG* written)
{
    auto& reader = *reinterpret_cast<Reader*>(cookie);
    // Takes what is left, up to the buffer's size. Once everything is delivered this is 0, which
    // tells the control that the stream has ended.
    const std::size_t n = std::min(reader.text.size() - reader.delivered, std::size_t(capacity));
    std::copy_n(reader.text.data() + reader.delivered, n, buffer);
    reader.delivered += n;
    *written = LONG(n);
    // Zero means success; any other value would stop the streaming.
    return 0;
}

std::string_view Overview()
{
    const HRSRC resource = FindResource(nullptr, MAKEINTRESOURCE(IDR_OVERVIEW), "RTF");
    // The view points into the resource itself, and its length comes from the resource size, not
    // from a terminator.
    return {static_cast<const char*>(LockResource(LoadResource(nullptr, resource))), SizeofResource(nullptr, resource)};
}

void StreamOverview(HWND pane)
{
    Reader reader{Overview()};
    // The cookie is the address of a local, which is valid because SendMessage returns only after
    // the streaming is over.
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&reader), 0, &Deliver};
    // Without SFF_SELECTION the stream replaces the whole content, so repeated passes do not pile
    // up text.
    SendMessage(pane, EM_STREAMIN, SF_RTF | SFF_PLAINRTF, reinterpret_cast<LPARAM>(&stream));
}

class Pane {
public:
    Pane()
    {
        m_display.EndAt(std::numeric_limits<plat::Millis>::max());  // polls never end the run
        // Both window classes must be registered before the windows that name them are created.
        RegisterRichEditClass();
        WNDCLASS wc{};
        wc.lpfnWndProc = &DefWindowProc;
        wc.lpszClassName = "BenchRichEditParent";
        RegisterClass(&wc);
        m_parent = CreateWindowEx(0, "BenchRichEditParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 200, nullptr, nullptr,
                                  nullptr, nullptr);
        m_pane = CreateWindowEx(
            WS_EX_CLIENTEDGE, "RICHEDIT", "",
            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_READONLY | ES_AUTOVSCROLL | ES_MULTILINE,
            6, 20, 735, 99, m_parent, nullptr, nullptr, nullptr);
        SendMessage(m_pane, EM_SETBKGNDCOLOR, FALSE, LPARAM(RGB(192, 192, 192)));
    }
    // Destroying the parent also destroys the child pane, and this runs while the session and
    // display members still exist.
    ~Pane() { DestroyWindow(m_parent); }
    HWND Handle() const { return m_pane; }

private:
    // Declared before the session, which is built on it, and so destroyed after it.
    plat::MemoryDisplay m_display{{1024, 768}};
    plat::DisplaySession m_session{m_display};
    HWND m_parent = nullptr;
    HWND m_pane = nullptr;
};

void BM_StreamAndLayOut(benchmark::State& state)
{
    Pane pane;
    for (auto _ : state) {
        StreamOverview(pane.Handle());
        benchmark::DoNotOptimize(SendMessage(pane.Handle(), EM_GETLINECOUNT, 0, 0));
    }
    state.SetLabel("the overview, 3910 bytes, at 708 pixels");
}
BENCHMARK(BM_StreamAndLayOut)->Unit(benchmark::kMicrosecond);

void BM_Repaint(benchmark::State& state)
{
    Pane pane;
    StreamOverview(pane.Handle());
    // Gets the first paint done before timing starts.
    UpdateWindow(pane.Handle());
    for (auto _ : state) {
        // UpdateWindow paints only when something is invalid, so each pass marks the whole client
        // area again.
        InvalidateRect(pane.Handle(), nullptr, FALSE);
        UpdateWindow(pane.Handle());
    }
    state.SetLabel("the client area of the pane, its first page of the overview");
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMicrosecond);

}  // namespace
