// Starts a program and times how long after its start given pixels of the X
// screen all show given colours: the program's first complete frame, seen as
// the user sees it. Reading one pixel of the root window costs a fraction of
// a millisecond, so the screen is polled every millisecond; polling stops at
// the first frame, so that it does not weigh on what is measured afterwards.
// Usage: first_frame_probe X,Y:RRGGBB... -- PROGRAM [ARGS...]
// Prints "pid N" once the program is started and "first frame T ms" (or why
// there is none), then waits for the program and ends with its exit code.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPollInterval = std::chrono::milliseconds(1);
constexpr auto kGiveUpAfter = std::chrono::seconds(5);

struct Probe {
    int x;
    int y;
    unsigned long rgb;
};

struct DisplayCloser {
    void operator()(Display* pDisplay) const { XCloseDisplay(pDisplay); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

struct ImageDestroyer {
    void operator()(XImage* pImage) const { XDestroyImage(pImage); }
};
using ImagePtr = std::unique_ptr<XImage, ImageDestroyer>;

bool ParseProbe(const char* pszArg, Probe& probe)
{
    unsigned int uRgb = 0;
    if (std::sscanf(pszArg, "%d,%d:%x", &probe.x, &probe.y, &uRgb) != 3)
        return false;
    probe.rgb = uRgb;
    return true;
}

// The colour of one screen pixel as 0xRRGGBB, on a true-colour screen.
unsigned long PixelAt(Display* pDisplay, int x, int y)
{
    const ImagePtr pImage(XGetImage(pDisplay, DefaultRootWindow(pDisplay), x, y, 1, 1, AllPlanes, ZPixmap));
    return pImage ? XGetPixel(pImage.get(), 0, 0) & 0xFFFFFF : ~0UL;
}

bool AllShown(Display* pDisplay, const std::vector<Probe>& probes)
{
    for (const Probe& probe : probes) {
        if (PixelAt(pDisplay, probe.x, probe.y) != probe.rgb)
            return false;
    }
    return true;
}

int ExitCode(int nStatus) { return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : 128 + WTERMSIG(nStatus); }

// Polls until the frame is shown; false (with the program's status) if the
// program ends first.
bool WaitForFrame(Display* pDisplay, const std::vector<Probe>& probes, pid_t pid, Clock::time_point start, int& nStatus)
{
    while (Clock::now() - start < kGiveUpAfter) {
        if (AllShown(pDisplay, probes)) {
            const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
            std::printf("first frame %.1f ms\n", elapsed.count());
            return true;
        }
        if (waitpid(pid, &nStatus, WNOHANG) == pid) {
            std::puts("no first frame: the program ended");
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    std::puts("no first frame within 5 s");
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<Probe> probes;
    int nArg = 1;
    for (; nArg < argc && std::string_view(argv[nArg]) != "--"; ++nArg) {
        Probe probe{};
        if (!ParseProbe(argv[nArg], probe)) {
            std::fprintf(stderr, "first_frame_probe: not X,Y:RRGGBB: %s\n", argv[nArg]);
            return 2;
        }
        probes.push_back(probe);
    }
    if (probes.empty() || nArg + 1 >= argc) {
        std::fputs("usage: first_frame_probe X,Y:RRGGBB... -- PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    const DisplayPtr pDisplay(XOpenDisplay(nullptr));
    if (!pDisplay) {
        std::fputs("first_frame_probe: cannot open the display\n", stderr);
        return 2;
    }
    std::fflush(stdout);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("first_frame_probe: fork");
        return 2;
    }
    if (pid == 0) {
        execvp(argv[nArg + 1], argv + nArg + 1);
        std::perror("first_frame_probe: exec");
        _exit(127);
    }
    std::printf("pid %d\n", int(pid));
    std::fflush(stdout);
    int nStatus = 0;
    const bool bRunning = WaitForFrame(pDisplay.get(), probes, pid, start, nStatus);
    std::fflush(stdout);
    if (bRunning && waitpid(pid, &nStatus, 0) != pid)
        return 2;
    return ExitCode(nStatus);
}
