#include "support/VirtualDisplay.h"

#include <fmt/core.h>

#include <cstring>
#include <stdexcept>

#include "support/Patience.h"

namespace vaultlark {
namespace {

constexpr int kVisibleDifference = 30;

}  // namespace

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
    line.insert(line.end(), command.begin(), command.end());
    return ChildProcess(line);
}

void VirtualDisplay::xdotool(const std::string& commands) const {
    if (start({"sh", "-c", "xdotool " + commands}).wait() != 0)
        throw std::runtime_error("xdotool " + commands);
}

double VirtualDisplay::differenceFrom(const Bitmap& expected) const {
    // The server's screen file ends with its pixels.
    const std::string dump = folder_.read("Xvfb_screen0");
    Bitmap screen(width_, height_);
    const std::size_t bytes = static_cast<std::size_t>(height_) * screen.bytesPerRow();
    std::memcpy(screen.data(), dump.data() + dump.size() - bytes, bytes);
    for (int i = 0; i < width_ * height_; ++i) screen.data()[i] |= 0xff000000;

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
    return eventually([&] { return differenceFrom(expected) < tolerance; });
}

}  // namespace vaultlark
