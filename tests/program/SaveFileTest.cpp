// The real program's save file, removed, replaced or cut into by another program while the game runs. The
// test player plays headless, and the mouse repeats each of its taps in the real window; afterwards both
// stores must hold the same.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "stage/services/SettingsDatabase.h"
#include "support/GameWindow.h"
#include "support/LobbyRoad.h"
#include "support/Patience.h"
#include "support/Player.h"
#include "support/Playthrough.h"

namespace vaultlark {
namespace {

namespace fs = std::filesystem;
using State = SettingsDatabase::Values;

constexpr const char* kRoom = "Detect2024";

State stateIn(const std::string& file) {
    State state;
    SettingsDatabase database(file);
    if (database.read(state) != SettingsDatabase::Outcome::Done) throw PlayError(database.fault());
    return state;
}

// A store of the game's shape, made by another program, with a row of its own.
void makeAnotherStore(const std::string& file) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection,
                           "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
                           "INSERT INTO settings VALUES ('theirs', '7')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);
}

class SaveFile : public testing::Test {
protected:
    // Leaves room for what moves by itself.
    static constexpr double kTolerance = 0.02;

    ChildProcess startProgram() const { return window_.startProgram(data_); }
    void awaitSamePicture() const { window_.await(GameWindow::headlessPicture(), kTolerance); }
    std::string file(std::string_view part = {}) const {
        return data_.path("settings.db") + std::string(part);
    }

    State saved() const { return stateIn(file()); }
    State played() const { return stateIn(player_.writableFolder().path("settings.db")); }

    void play(std::size_t step) {
        playStep(player_, steps_.at(step));
        awaitSamePicture();
    }
    // The walk to the scene of that step, which saves the scene when it is another.
    void walkTo(std::size_t step) { perform(player_, steps_.at(step).commands.front()); }

    // Of the real program and of the test player.
    void quitBoth(ChildProcess& program) {
        EXPECT_EQ(program.stop(SIGTERM), 0);
        player_.quit();
    }

    // A step in the first run, and maybe one in the second, whose saves then lie in the log and the earlier
    // ones in the file.
    ChildProcess playTwoRuns(bool playsOn) {
        ChildProcess first = startProgram();
        player_.open(kRoom).start().skipOpening();
        play(0);
        quitBoth(first);
        ChildProcess second = startProgram();
        player_.quitAndContinue();
        awaitSamePicture();
        if (playsOn) play(1);
        return second;
    }

    // Played, attacked, and ended without another move.
    void quitAfter(const std::function<void()>& attack, bool playsOn = true) {
        ChildProcess program = playTwoRuns(playsOn);
        attack();
        quitBoth(program);
        EXPECT_EQ(saved(), played());
        EXPECT_EQ(saved().count("theirs"), 0);
        EXPECT_FALSE(fs::exists(file("-wal")));
    }

    TempFolder data_;
    GameWindow window_;
    Player player_{std::make_shared<LobbyRoad>(), {.beforeTap = [this](Vec2 world) {
                       awaitSamePicture();
                       window_.click({world});
                   }}};
    std::vector<Walkthrough::Step> steps_ = Walkthrough::of(kRoom).steps;
};

// Held by one process, the store keeps the index of its log in memory, so there is no such file to cut.
TEST_F(SaveFile, HasNoSharedIndexForAnotherProgramToCut) {
    ChildProcess program = startProgram();
    player_.open(kRoom).start().skipOpening();
    play(0);
    EXPECT_FALSE(fs::exists(file("-shm")));
    if (fs::exists(file("-shm"))) fs::resize_file(file("-shm"), 0);
    play(1);
    quitBoth(program);
    EXPECT_EQ(saved(), played());
}

TEST_F(SaveFile, RemovedWhileTheGameRunsHoldsAllOfItOnceTheGameEnds) {
    quitAfter([this] {
        for (const char* part : {"", "-wal"}) fs::remove(file(part));
    });
}

// Whether this run has saved or not; the game's own log must not be read as a part of the other file.
TEST_F(SaveFile, ReplacedWhileTheGameRunsHoldsAllOfItOnceTheGameEnds) {
    for (const bool playsOn : {false, true}) {
        quitAfter(
            [this] {
                makeAnotherStore(data_.path("another.db"));
                fs::rename(data_.path("another.db"), file());
            },
            playsOn);
        for (const std::string& folder : {data_.path(), player_.writableFolder().path()}) {
            for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
        }
    }
}

// Older values in the copy, of what this run hasn't changed, must give way to the game's.
TEST_F(SaveFile, AnOlderCopyPutBackWhileTheGameRunsGetsAllOfTheGame) {
    ChildProcess first = startProgram();
    player_.open(kRoom).start().skipOpening();
    play(0);
    quitBoth(first);
    fs::copy_file(file(), data_.path("older.db"));

    ChildProcess second = startProgram();
    player_.quitAndContinue();
    play(1);
    quitBoth(second);

    ChildProcess third = startProgram();
    player_.quitAndContinue();
    awaitSamePicture();
    fs::copy_file(data_.path("older.db"), file(".new"));
    fs::rename(file(".new"), file());
    walkTo(3);
    // The window now tells the player that all was saved again, which the test player doesn't show.
    EXPECT_TRUE(eventually([&] { return saved() == played(); }));
    quitBoth(third);
    EXPECT_EQ(saved(), played());
}

}  // namespace
}  // namespace vaultlark
