// The real program, whose display goes away under it as at a logout or a crash of the desktop: it must end by
// itself as it does on a signal, with every move in the store, also one whose save waits for its retry, from
// the display's opening to its closing, and whichever thread meets the loss first.

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include "OtherProgram.h"
#include "stage/services/SettingsDatabase.h"
#include "stage/services/SettingsStore.h"
#include "support/GameWindow.h"
#include "support/LobbyRoad.h"
#include "support/Player.h"
#include "support/Playthrough.h"

namespace vaultlark {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using State = SettingsDatabase::Values;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kRoom = "Detect2024";
constexpr const char* kBag = "Detect2024bagItemsString";
// Picked up with the first tap of the walkthrough, in the scene that its first step walks to, and saved at
// once.
constexpr const char* kFirstItemNode = "s01_umbrella";
constexpr const char* kFirstItem = "umbrella_i.png";
// Said when a save fails, and is held for a retry a second later.
constexpr std::string_view kHeldForRetry = "will be tried again";
// A program that ends by itself has done so long before this.
constexpr auto kPatience = 1min;
// Xlib's own end, past the last save.
constexpr std::string_view kXlibsEnd = "X connection";

State stateIn(const std::string& file) {
    State state;
    SettingsDatabase database(file);
    if (database.read(state) != SettingsDatabase::Outcome::Done) throw PlayError(database.fault());
    return state;
}

// The exit code, or -1 when a signal ended it; none when it still runs after that long, and is killed.
std::optional<int> endOf(ChildProcess& program, Clock::duration patience) {
    const auto last = Clock::now() + patience;
    for (;;) {
        siginfo_t ended{};
        if (waitid(P_PID, program.id(), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            ended.si_pid == program.id())
            return program.wait();
        if (Clock::now() > last) {
            program.stop(SIGKILL);
            return std::nullopt;
        }
        std::this_thread::sleep_for(10ms);
    }
}

// While it lives, no file of that process can grow: its saves fail as on a full disk.
class FullDiskOf {
public:
    explicit FullDiskOf(pid_t process) : process_(process) {
        const rlimit none{0, RLIM_INFINITY};
        EXPECT_EQ(prlimit(process_, RLIMIT_FSIZE, &none, &limit_), 0);
    }
    ~FullDiskOf() { prlimit(process_, RLIMIT_FSIZE, &limit_, nullptr); }
    FullDiskOf(const FullDiskOf&) = delete;
    FullDiskOf& operator=(const FullDiskOf&) = delete;

private:
    pid_t process_;
    rlimit limit_{};
};

// The test player plays headless, and the mouse repeats each of its taps in the real window once that shows
// the same picture.
class DisplayGoneInPlay : public testing::Test {
protected:
    // Leaves room for what moves by itself.
    static constexpr double kTolerance = 0.02;

    // On a fresh data folder, into the scene of the first item. Its log comes on the standard output, and a
    // file that can't grow fails a write instead of ending the program.
    ChildProcess startInRoom() {
        ChildProcess program = window_.startCommand(
            {"sh", "-c", R"(trap '' XFSZ; exec "$0" "$@" 2>&1)", VAULTLARK_PROGRAM}, data_);
        player_.open(kRoom).start().skipOpening();
        perform(player_, Walkthrough::of(kRoom).steps.front().commands.front());
        awaitSamePicture();
        return program;
    }

    void awaitSamePicture() const { window_.await(GameWindow::headlessPicture(), kTolerance); }
    State saved() const { return stateIn(data_.path("settings.db")); }
    State played() const { return stateIn(player_.writableFolder().path("settings.db")); }

    // The program must end by itself as on a signal, and its store hold all that the player's does once that
    // has quit.
    void expectAllSavedAfterTheDisplayEnds(ChildProcess& program) {
        window_.endDisplay();
        EXPECT_EQ(endOf(program, kPatience), std::optional(0));
        player_.quit();
        EXPECT_THAT(saved()[kBag], HasSubstr(kFirstItem));
        EXPECT_EQ(saved(), played());
    }

    TempFolder data_;
    GameWindow window_;
    Player player_{std::make_shared<LobbyRoad>(), {.beforeTap = [this](Vec2 world) {
                       awaitSamePicture();
                       window_.click({world});
                   }}};
};

TEST_F(DisplayGoneInPlay, EndsTheGameAsASignalDoesWithAllOfItSaved) {
    ChildProcess program = startInRoom();
    player_.tap(kFirstItemNode);
    awaitSamePicture();
    ASSERT_THAT(saved()[kBag], HasSubstr(kFirstItem));
    expectAllSavedAfterTheDisplayEnds(program);
}

// The display goes before the retry comes: the game's last save writes it.
TEST_F(DisplayGoneInPlay, EndsTheGameWithTheMoveWhoseSaveWaitedForItsRetry) {
    ChildProcess program = startInRoom();
    {
        const FullDiskOf full(program.id());
        player_.tap(kFirstItemNode);
        std::string line;
        do {
            line = program.readLine();
        } while (!line.empty() && line.find(kHeldForRetry) == std::string::npos);
        ASSERT_THAT(line, HasSubstr(kHeldForRetry));
    }
    expectAllSavedAfterTheDisplayEnds(program);
}

// A logout sends the game SIGTERM and ends its display within milliseconds, in either order.
struct LogoutOrder {
    bool signalFirst;
    std::chrono::milliseconds gap;
};

class DisplayGoneAtALogout : public DisplayGoneInPlay, public testing::WithParamInterface<LogoutOrder> {};

TEST_P(DisplayGoneAtALogout, EndsTheGameWithAllOfItSaved) {
    ChildProcess program = startInRoom();
    player_.tap(kFirstItemNode);
    awaitSamePicture();
    const auto signal = [&] { kill(program.id(), SIGTERM); };
    GetParam().signalFirst ? signal() : window_.endDisplay();
    std::this_thread::sleep_for(GetParam().gap);
    GetParam().signalFirst ? window_.endDisplay() : signal();
    EXPECT_EQ(endOf(program, kPatience), std::optional(0));
    EXPECT_THAT(program.readAll(), Not(HasSubstr(kXlibsEnd)));
    player_.quit();
    EXPECT_EQ(saved(), played());
}

INSTANTIATE_TEST_SUITE_P(BothOrders, DisplayGoneAtALogout,
                         testing::Values(LogoutOrder{true, 0ms}, LogoutOrder{true, 1ms},
                                         LogoutOrder{true, 3ms}, LogoutOrder{true, 5ms},
                                         LogoutOrder{false, 0ms}, LogoutOrder{false, 3ms}),
                         [](const testing::TestParamInfo<LogoutOrder>& stop) {
                             return (stop.param.signalFirst ? "SignalThenServerAfter"
                                                            : "ServerThenSignalAfter") +
                                    std::to_string(stop.param.gap.count()) + "ms";
                         });

// Before the store is open: while the start waits for it, which another program holds for a moment, with the
// window open.
TEST(DisplayGoneInTheStart, EndsTheGameThatWaitsForItsStoreAndLeavesTheStoreAlone) {
    const TempFolder data;
    GameWindow window;
    SettingsStore(data.path("settings.db"), 0).setString(kBag, "[\"umbrella_i.png\"]");
    const State before = stateIn(data.path("settings.db"));
    std::optional<StoreHolder> holder(data.path("settings.db"));
    ChildProcess program =
        window.startCommand({"sh", "-c", R"(exec "$0" "$@" 2>&1)", VAULTLARK_PROGRAM}, data);
    std::this_thread::sleep_for(1s);
    window.endDisplay();
    EXPECT_EQ(endOf(program, kPatience), std::optional(0));
    EXPECT_THAT(program.readAll(), Not(HasSubstr(kXlibsEnd)));
    holder.reset();
    EXPECT_EQ(stateIn(data.path("settings.db")), before);
}

// A thread of the game meets the loss first, on a connection of its own, while the game's thread is away from
// the display; the game's thread meets it next, and ends the game with its last save.
TEST(DisplayGoneUnderAnotherThread, EndsTheGameWithItsLastSave) {
    const TempFolder data;
    VirtualDisplay display(320, 240);
    ChildProcess program = display.start({VAULTLARK_LOSS_MET_ELSEWHERE, data.path()});
    ASSERT_EQ(program.readLine(), "away");
    display.end();
    EXPECT_EQ(program.readLine(), "held");
    EXPECT_EQ(endOf(program, kPatience), std::optional(0));
    EXPECT_EQ(stateIn(data.path("settings.db"))["move"], "made once the display had gone");
}

// A write that finds the display gone, before any read has, must not end the game past its last save, as
// SIGPIPE would.
TEST(DisplayGoneInAWrite, EndsTheGameWithItsLastSave) {
    const TempFolder data;
    const VirtualDisplay display(320, 240);
    ChildProcess program = display.start({VAULTLARK_LOSS_MET_ELSEWHERE, data.path(), "in a write"});
    ASSERT_EQ(program.readLine(), "held");
    EXPECT_EQ(endOf(program, kPatience), std::optional(0));
    EXPECT_EQ(stateIn(data.path("settings.db"))["move"], "made before the display had gone");
}

// A thread that posts an event meets the loss in the wake-up of the game's wait, on SDL's own connection, and
// holds SDL's lock of its wake-ups, which the game's thread, back from its wait, asks for next.
TEST(DisplayGoneInAWakeUp, EndsTheGameWithItsLastSave) {
    const TempFolder data;
    VirtualDisplay display(320, 240);
    ChildProcess program = display.start({VAULTLARK_LOSS_MET_ELSEWHERE, data.path(), "in a wake-up"});
    ASSERT_EQ(program.readLine(), "held");
    display.end();
    EXPECT_EQ(endOf(program, kPatience), std::optional(0));
    EXPECT_EQ(stateIn(data.path("settings.db"))["move"], "made before the display had gone");
}

}  // namespace
}  // namespace vaultlark
