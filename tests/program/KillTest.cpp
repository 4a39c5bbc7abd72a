// The real program, killed at random moments of play. What it leaves is compared with the states that the
// store has between the frames of a headless replay of the same clicks.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "stage/services/SettingsDatabase.h"
#include "support/GameWindow.h"
#include "support/LobbyRoad.h"
#include "support/LogCapture.h"
#include "support/Patience.h"
#include "support/Playthrough.h"
#include "support/Rounds.h"

namespace vaultlark {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using State = SettingsDatabase::Values;
using Clock = std::chrono::steady_clock;

// Real frames fall anywhere in time, so the replay's are short.
constexpr double kReplayFrameSeconds = 1.0 / 240;
constexpr int kMostReplayFrames = 2400;
constexpr int kStepsPerRound = 3;
// In all the rooms together, at the full count.
constexpr std::size_t kRandomKills = 200;
constexpr auto kClickInterval = 30ms;
// Enough to tell the title scene from the room.
constexpr double kTolerance = 0.05;

State stateIn(const TempFolder& data) {
    State state;
    SettingsDatabase database(data.path("settings.db"));
    if (database.read(state) != SettingsDatabase::Outcome::Done) throw PlayError(database.fault());
    return state;
}

void copyFolder(const TempFolder& from, const TempFolder& to) {
    fs::remove_all(to.path());
    fs::copy(from.path(), to.path(), fs::copy_options::recursive);
}

// One game, from a saved state within the walkthrough up to the kill.
class Round {
public:
    Round(std::string room, std::uint32_t seed)
        : room_(std::move(room)), steps_(Walkthrough::of(room_).steps), random_(seed) {
        recordClicks();
        replayPatiently();
        keepClicksThatNeedNoWaiting();
    }

    // Shows that the clicks do in the window what they do in the replay.
    void killAtTheEnd(const GameWindow& window) {
        ChildProcess program = startInRoom(window);
        window.click(clicks_);
        EXPECT_TRUE(eventually([&] { return stateIn(data_) == afterClick_.back().back(); }));
        EXPECT_EQ(program.stop(SIGKILL), -1);
    }

    void killAtRandom(const GameWindow& window, bool aimsAtASave) {
        ChildProcess program = startInRoom(window);
        const auto duration = kClickInterval * (std::ssize(clicks_) + 2);
        const auto sizeAtFirst = logSize();
        const std::jthread mouse([&] { window.click(clicks_, kClickInterval); });
        // On a busy machine the program lags behind the mouse, and most kills would come before any save.
        if (afterClick_.back().back() != afterClick_.front().front()) awaitLogBeyond(sizeAtFirst, 1min);
        std::this_thread::sleep_for(upTo(duration));
        if (aimsAtASave) awaitLogBeyond(logSize(), duration);
        std::this_thread::sleep_for(upTo(aimsAtASave ? 1ms : 100ms));
        EXPECT_EQ(program.stop(SIGKILL), -1);
    }

    void expectAStateOfTheReplayAndPlayOn() {
        const LogCapture log;
        resumeFrom(data_);
        const State left = stateIn(player_.writableFolder());
        const auto moment = std::ranges::find_if(
            afterClick_, [&](const auto& states) { return std::ranges::count(states, left) > 0; });
        ASSERT_TRUE(moment != afterClick_.end()) << testing::PrintToString(left);
        fmt::print("The store is as after click {} of {}\n", moment - afterClick_.begin(), clicks_.size());
        EXPECT_THAT(player_.stage().messages(), testing::IsEmpty());
        player_.start();
        for (const auto& step : steps_) redoStep(player_, step);
        EXPECT_THAT(log.faults(), testing::IsEmpty());
    }

private:
    void recordClicks() {
        const auto first = steps_.begin() + static_cast<int>(random_() % (steps_.size() - kStepsPerRound));
        const auto play = [this](const auto& step) { playStep(player_, step); };
        player_.start().skipOpening();
        std::for_each(steps_.begin(), first, play);
        copyFolder(player_.quit().writableFolder(), start_);

        player_.relaunch();
        title_ = GameWindow::headlessPicture();
        taps_.clear();
        player_.start();
        scene_ = GameWindow::headlessPicture();
        std::for_each(first, first + kStepsPerRound, play);
        std::ranges::transform(taps_, std::back_inserter(clicks_), GameWindow::middleOfPixelAt);
        continueButton_ = clicks_.front();
        clicks_.erase(clicks_.begin());
    }

    void replayPatiently() {
        resumeFrom(start_).start();
        afterClick_ = {{stateIn(player_.writableFolder())}};
        for (const Vec2 click : clicks_) {
            std::vector<State>& states = afterClick_.emplace_back(1, stateAfter(click));
            for (int frame = 0; frame < kMostReplayFrames && director().isBusy(); ++frame) {
                director().step(kReplayFrameSeconds);
                State state = stateIn(player_.writableFolder());
                if (state != states.back()) states.push_back(std::move(state));
            }
        }
    }

    // The mouse can't tell when an animation has ended, so it stops at the first click that starts one that
    // matters.
    void keepClicksThatNeedNoWaiting() {
        resumeFrom(start_).start();
        for (std::size_t count = 1; count < clicks_.size(); ++count) {
            if (stateAfter(clicks_[count - 1]) == afterClick_[count].back() && !player_.room().getAnimating())
                continue;
            clicks_.resize(count);
            afterClick_.resize(count + 1);
        }
    }

    State stateAfter(Vec2 click) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
            player_.stage().touch(phase, click);
        return stateIn(player_.writableFolder());
    }

    Player& resumeFrom(const TempFolder& saved) {
        copyFolder(saved, player_.quit().writableFolder());
        return player_.relaunch();
    }

    ChildProcess startInRoom(const GameWindow& window) {
        copyFolder(start_, data_);
        ChildProcess program = window.startProgram(data_, {"--room", room_});
        window.await(title_, kTolerance);
        window.click({continueButton_});
        window.await(scene_, kTolerance);
        return program;
    }

    // Every save makes the store's log longer.
    std::uintmax_t logSize() const { return fs::file_size(data_.path("settings.db-wal")); }

    void awaitLogBeyond(std::uintmax_t size, Clock::duration patience) const {
        const auto limit = Clock::now() + patience;
        while (logSize() == size && Clock::now() < limit) std::this_thread::sleep_for(50us);
    }

    std::chrono::microseconds upTo(std::chrono::microseconds most) {
        return std::chrono::microseconds(random_() % most.count());
    }

    std::string room_;
    std::vector<Walkthrough::Step> steps_;
    std::mt19937 random_;
    std::vector<Vec2> taps_;
    Player player_{std::make_shared<LobbyRoad>(LaunchOptions{.room = room_}),
                   {.beforeTap = [this](Vec2 world) { taps_.push_back(world); }}};
    TempFolder start_;
    TempFolder data_;
    Bitmap title_{1, 1};
    Bitmap scene_{1, 1};
    Vec2 continueButton_;
    std::vector<Vec2> clicks_;
    // The states that follow each number of clicks, from none on.
    std::vector<std::vector<State>> afterClick_;
};

class KilledProgram : public testing::TestWithParam<std::string> {
protected:
    GameWindow window_;
};

TEST_P(KilledProgram, LeavesTheStateOfAFrameBoundary) {
    const auto share = static_cast<std::uint32_t>(kRandomKills / shippedRooms().size());
    forEachSeed({.few = 3, .full = 1 + share}, [this](std::uint32_t seed) {
        Round round(GetParam(), seed);
        if (seed == 1) {
            round.killAtTheEnd(window_);
        } else {
            round.killAtRandom(window_, seed % 2 == 0);
        }
        round.expectAStateOfTheReplayAndPlayOn();
    });
}

INSTANTIATE_TEST_SUITE_P(All, KilledProgram, testing::ValuesIn(shippedRooms()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vaultlark
