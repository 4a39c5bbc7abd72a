/*
 * Runs a private Xvfb server as a child process and points programs at it through one environment
 * setting, which the constructor builds from the display number that the server reports. Programs
 * started here, and xdotool itself, get that setting, while closing a window goes over a separate
 * Xlib connection to the same display. Pictures are compared with the screen file that the server
 * keeps in the temporary folder.
 */
#include "support/VirtualDisplay.h"

#include <fmt/core.h>

#include <csignal>
#include <cstring>
#include <stdexcept>

#include "support/Patience.h"

// Last, for its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vaultlark {
namespace {

// Compared with the sum of the red, green and blue differences: 10 in each channel makes 30 and
// passes, 31 counts as different.
constexpr int kVisibleDifference = 30;

// A window may go while it is looked at; the default handler would end the tests.
int ignoreErrors(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

// The shown window of that title, or 0.
::Window shownWindow(Display* display, ::Window parent, std::string_view title) {
    ::Window root = 0;
    ::Window parentOfParent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    // The query fails when the window has gone since its parent listed it, which then counts as
    // finding nothing here.
    if (!XQueryTree(display, parent, &root, &parentOfParent, &children, &count)) return 0;
    ::Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes{};
        // Windows are searched depth first, each before its own children. A matching title isn't
        // enough: a window that isn't viewable yet is passed over, so that the caller's next try
        // can find it once it shows.
        if (XFetchName(display, children[i], &name) && name && title == name &&
            XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
            found = children[i];
        if (name) XFree(name);
        if (!found) found = shownWindow(display, children[i], title);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

// Members are initialised in the order of their declaration, which matters here: the folder must
// exist before the server writes its screen file there, and the server must run before its line is
// read. With "-displayfd 1" Xvfb picks a free display and prints its number, so a line of "3"
// gives "DISPLAY=:3".
VirtualDisplay::VirtualDisplay(int width, int height)
    : width_(width),
      height_(height),
      server_({"Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder_.path(), "-screen", "0",
               fmt::format("{}x{}x24", width, height)}),
      variable_("DISPLAY=:" + server_.readLine()) {}

ChildProcess VirtualDisplay::start(const std::vector<std::string>& command) const {
    // The graphics driver's leaks aren't ours.
    std::vector<std::string> line{"env", variable_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                  "ASAN_OPTIONS=detect_leaks=0"};
    // `env` takes leading NAME=VALUE words as settings and the first other word as the program.
    // Settings at the front of the command therefore come after these defaults and override them.
    line.insert(line.end(), command.begin(), command.end());
    return ChildProcess(line);
}

void VirtualDisplay::xdotool(const std::string& commands) const {
    // The shell splits the string into words, so quotes and special characters in it have their
    // shell meaning.
    if (start({"sh", "-c", "xdotool " + commands}).wait() != 0)
        throw std::runtime_error("xdotool " + commands);
}

void VirtualDisplay::askToClose(std::string_view title) const {
    const std::string name = variable_.substr(variable_.find('=') + 1);
    Display* display = XOpenDisplay(name.c_str());
    if (!display) throw std::runtime_error("can't open the display " + name);
    // Xlib has one error handler for the whole process, so the earlier one is put back below,
    // after the display is closed, as closing can still deliver errors.
    const auto handler = XSetErrorHandler(ignoreErrors);
    ::Window window = 0;
    // The lambda leaves its last result in `window`, which stays 0 if the wait runs out.
    eventually([&] { return (window = shownWindow(display, DefaultRootWindow(display), title)) != 0; });
    if (window) {
        XEvent close{};
        close.xclient.type = ClientMessage;
        close.xclient.window = window;
        close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        close.xclient.format = 32;
        close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        close.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &close);
        XFlush(display);
    }
    XCloseDisplay(display);
    XSetErrorHandler(handler);
    if (!window) throw std::runtime_error(fmt::format("no window \"{}\" showed", title));
}

void VirtualDisplay::end() {
    server_.stop(SIGTERM);
}

double VirtualDisplay::differenceFrom(const Bitmap& expected) const {
    // The server's screen file ends with its pixels.
    const std::string dump = folder_.read("Xvfb_screen0");
    // Counting back from the end skips the file's header whatever its length: 50 rows of 400 bytes
    // are the last 20000 bytes. The rows of the bitmap must be as long as the server's.
    Bitmap screen(width_, height_);
    const std::size_t bytes = static_cast<std::size_t>(height_) * screen.bytesPerRow();
    std::memcpy(screen.data(), dump.data() + dump.size() - bytes, bytes);
    // At a depth of 24 bits the top byte of a pixel carries no alpha, so it is made opaque before
    // colours are read.
    for (int i = 0; i < width_ * height_; ++i) screen.data()[i] |= 0xff000000;

    // A picture 600 wide on a screen 800 wide starts at column 100. The picture must not be larger
    // than the screen.
    const int left = (width_ - expected.width()) / 2;
    const int top = (height_ - expected.height()) / 2;
    int different = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const Color a = expected.colorAt(x, y);
            const Color b = screen.colorAt(x + left, y + top);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kVisibleDifference)
                ++different;
        }
    }
    return static_cast<double>(different) / (expected.width() * expected.height());
}

bool VirtualDisplay::comesToShow(const Bitmap& expected, double tolerance) const {
    // Each try reads the screen file afresh. The comparison is strict, so a tolerance of 0 can't
    // be met even by an exact match.
    return eventually([&] { return differenceFrom(expected) < tolerance; });
}

}  // namespace vaultlark
