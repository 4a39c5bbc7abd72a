// A game of the tests' own, made as the game is (the display's loss first, then the window, then the store),
// that meets the display's loss elsewhere than in its wait for events, in one of two ways:
// - "in another thread" (the default): one of its threads meets it first, on a connection of its own as
//   SDL's wake-ups are, while the game's thread is away from the display. It says "away" when the display may
//   be ended, and once that thread is held makes a move that only the last save writes, and says "held".
// - "in a write": the game's thread makes a move, says "held", and meets the loss in a write, on a connection
//   through a relay of its own that then takes no more without hanging up: as a server that ends between
//   Xlib's look at its socket and the write leaves it, which no test can time.

#include <SDL.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "stage/desktop/DisplayLoss.h"
#include "stage/desktop/Window.h"
#include "stage/services/SettingsStore.h"
#include "stage/services/SilentAudio.h"

// Last, for its macros.
#include <X11/Xlib.h>

using namespace vaultlark;
using namespace std::chrono_literals;

namespace {

void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

[[noreturn]] void meetInAnotherThread() {
    std::atomic<long> asked = 0;
    std::thread([&asked] {
        Display* own = XOpenDisplay(nullptr);
        for (;;) {
            XSync(own, False);
            ++asked;
        }
    }).detach();
    // Only once that thread has its connection: one opened after the display's end would be none.
    while (asked.load() == 0) std::this_thread::sleep_for(10ms);
    say("away");
    // Until the other thread no longer comes back from the display.
    for (long last = -1; last != asked.load(); std::this_thread::sleep_for(300ms)) last = asked.load();
    store().setString("move", "made once the display had gone");
    say("held");
    for (SDL_Event event; true;) SDL_WaitEvent(&event);
}

// Listens as a display of its own, in the abstract namespace where Xlib looks first, and gives its number.
int listenAsADisplay(int& listening) {
    listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    for (int number = 1000;; ++number) {
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
        name.copy(address.sun_path + 1, name.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        if (bind(listening, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(listening, 1) == 0)
            return number;
    }
}

int connectToTheDisplay() {
    const std::string display = std::getenv("DISPLAY");
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const std::string path = "/tmp/.X11-unix/X" + display.substr(display.find(':') + 1);
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return server;
}

// Both ways, until told to stop.
void relay(int game, int server, const std::atomic<bool>& stop) {
    std::array<pollfd, 2> ends{pollfd{game, POLLIN, 0}, pollfd{server, POLLIN, 0}};
    std::array<char, 65536> bytes{};
    while (!stop) {
        if (poll(ends.data(), ends.size(), 10) <= 0) continue;
        for (int from = 0; from < 2; ++from) {
            if (!(ends[from].revents & POLLIN)) continue;
            const ssize_t count = read(ends[from].fd, bytes.data(), bytes.size());
            if (count > 0) write(ends[1 - from].fd, bytes.data(), static_cast<std::size_t>(count));
        }
    }
}

[[noreturn]] void meetInAWrite() {
    int listening = -1;
    const int number = listenAsADisplay(listening);
    std::atomic<bool> stop = false;
    int game = -1;
    std::thread relaying([&] {
        game = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        relay(game, connectToTheDisplay(), stop);
    });
    Display* own = XOpenDisplay((":" + std::to_string(number)).c_str());
    if (!own) std::exit(EXIT_FAILURE);
    XSync(own, False);
    stop = true;
    relaying.join();
    store().setString("move", "made before the display had gone");
    say("held");
    // Takes no more, and keeps the connection.
    shutdown(game, SHUT_RD);
    for (;;) {
        XNoOp(own);
        XFlush(own);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return EXIT_FAILURE;
    DisplayLoss loss;
    const std::unique_ptr<vaultlark::Window> window =
        vaultlark::Window::open({.title = "loss met elsewhere"});
    if (!window) return EXIT_FAILURE;
    const Context context({.packagePath = {}, .writablePath = argv[1]}, std::make_unique<SilentAudio>());
    loss.saveLastOf(&store());
    argc > 2 && std::string_view(argv[2]) == "in a write" ? meetInAWrite() : meetInAnotherThread();
}
