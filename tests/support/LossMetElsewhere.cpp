// A game of the tests' own, made as the game is (the display's loss first, then the window, then the store),
// that meets the display's loss elsewhere than in its wait for events, in one of three ways:
// - "in another thread" (the default): one of its threads meets it first, on a connection of its own as
//   SDL's wake-ups are, while the game's thread is away from the display. It says "away" when the display may
//   be ended, and once that thread is held makes a move that only the last save writes, and says "held".
// - "in a write": the game's thread makes a move, says "held", and meets the loss in a write, on a connection
//   through a relay of its own that then takes no more without hanging up: as a server that ends between
//   Xlib's look at its socket and the write leaves it, which no test can time.
// - "in a wake-up": its window opens through a relay of its own, as do both of SDL's connections. The game's
//   thread makes a move and waits for events, which another thread posts; the relay hangs up SDL's second
//   connection, on which each post wakes that wait, so the poster meets the loss there, holding SDL's lock of
//   its wake-ups. An event of the display's then brings the game's thread back from its wait, to ask for that
//   lock, and it says "held" once it does.

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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

int connectTo(const std::string& display) {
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
        relay(game, connectTo(std::getenv("DISPLAY")), stop);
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

// Passes on each connection to the display, both ways, until either end hangs up, from DISPLAY set to it on.
class RelayedDisplay {
public:
    RelayedDisplay() : server_(std::getenv("DISPLAY")) {
        int listening = -1;
        setenv("DISPLAY", (":" + std::to_string(listenAsADisplay(listening))).c_str(), 1);
        std::thread([this, listening] { run(listening); }).detach();
    }
    const std::string& server() const { return server_; }
    // Of the connections in the order they came, once all that was written to it has gone on.
    void hangUp(int connection) {
        hangingUp_ = connection;
        while (!hasHungUp()) std::this_thread::sleep_for(10ms);
    }
    bool hasHungUp() const { return hangingUp_ == kHungUp; }

private:
    void run(int listening) {
        std::vector<pollfd> ends{{listening, POLLIN, 0}};
        std::array<char, 65536> bytes{};
        for (;;) {
            if (hangingUp_ >= 0) {
                // What the game has written so far goes on, and the server keeps its end until the display
                // ends, as it would drop what came just before a hang-up: only a write from now on finds
                // none.
                pollfd& game = ends[1 + 2 * static_cast<std::size_t>(hangingUp_)];
                for (ssize_t count; (count = recv(game.fd, bytes.data(), bytes.size(), MSG_DONTWAIT)) > 0;)
                    write((&game + 1)->fd, bytes.data(), static_cast<std::size_t>(count));
                close(game.fd);
                game.fd = -1;
                hangingUp_ = kHungUp;
            }
            if (poll(ends.data(), ends.size(), 10) <= 0) continue;
            if (ends[0].revents & POLLIN) {
                ends.push_back({accept4(listening, nullptr, nullptr, SOCK_CLOEXEC), POLLIN, 0});
                ends.push_back({connectTo(server_), POLLIN, 0});
            }
            for (std::size_t from = 1; from < ends.size(); ++from) {
                if (!(ends[from].revents & (POLLIN | POLLHUP))) continue;
                const std::size_t to = from % 2 ? from + 1 : from - 1;
                const ssize_t count = read(ends[from].fd, bytes.data(), bytes.size());
                if (count <= 0)
                    closePair(ends, from % 2 ? from : to);
                else
                    write(ends[to].fd, bytes.data(), static_cast<std::size_t>(count));
            }
        }
    }
    // Left in its place, to be passed over, so that the others keep theirs.
    static void closePair(std::vector<pollfd>& ends, std::size_t game) {
        for (const std::size_t end : {game, game + 1}) {
            close(ends[end].fd);
            ends[end].fd = -1;
        }
    }

    static constexpr int kHungUp = -2;
    std::string server_;
    std::atomic<int> hangingUp_ = -1;
};

// The game's thread waits in a lock, not in a wait for the display's events.
bool isInALock(pid_t thread) {
    std::ifstream call("/proc/self/task/" + std::to_string(thread) + "/syscall");
    long number = -1;
    return call >> number && number == SYS_futex;
}

[[noreturn]] void meetInAWakeUp(RelayedDisplay& relayed) {
    SDL_SysWMinfo window;
    SDL_VERSION(&window.version);
    if (!SDL_GetWindowWMInfo(SDL_GetWindowFromID(1), &window)) std::exit(EXIT_FAILURE);
    store().setString("move", "made before the display had gone");
    std::atomic<long> posted = 0;
    std::thread([&posted, &relayed] {
        for (SDL_Event event{.type = SDL_USEREVENT};; std::this_thread::sleep_for(5ms)) {
            SDL_PushEvent(&event);
            // Between two posts, when no wake-up is on its way; the first ones have come through the relay.
            if (++posted == 10) relayed.hangUp(1);
        }
    }).detach();
    const pid_t gameThread = gettid();
    std::thread([&] {
        while (!relayed.hasHungUp()) std::this_thread::sleep_for(10ms);
        for (long last = -1; last != posted.load(); std::this_thread::sleep_for(300ms)) last = posted.load();
        Display* own = XOpenDisplay(relayed.server().c_str());
        XEvent any{};
        any.xclient = {.type = ClientMessage,
                       .serial = 0,
                       .send_event = True,
                       .display = own,
                       .window = window.info.x11.window,
                       .message_type = None,
                       .format = 8,
                       .data = {}};
        XSendEvent(own, window.info.x11.window, False, NoEventMask, &any);
        XCloseDisplay(own);
        while (!isInALock(gameThread)) std::this_thread::sleep_for(10ms);
        say("held");
    }).detach();
    for (SDL_Event event; true;) SDL_WaitEvent(&event);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return EXIT_FAILURE;
    const std::string_view way = argc > 2 ? argv[2] : "in another thread";
    DisplayLoss loss;
    std::optional<RelayedDisplay> relayed;
    if (way == "in a wake-up") relayed.emplace();
    const std::unique_ptr<vaultlark::Window> window =
        vaultlark::Window::open({.title = "loss met elsewhere"});
    if (!window) return EXIT_FAILURE;
    const Context context({.packagePath = {}, .writablePath = argv[1]}, std::make_unique<SilentAudio>());
    loss.saveLastOf(&store());
    if (relayed) meetInAWakeUp(*relayed);
    way == "in a write" ? meetInAWrite() : meetInAnotherThread();
}
