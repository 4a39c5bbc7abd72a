// Every numbered answer of the rooms that ship, played as a player reads its picture: from the moment that
// its view shows, a tap at the middle of each ring in the order of its numbers, after which the step must be
// solved.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "support/LobbyRoad.h"
#include "support/Playthrough.h"

namespace vaultlark {
namespace {

// Where a numbered view of a picture tells the player to tap, in the order of its numbers.
using Taps = std::vector<Vec2>;

// By the walkthrough's line of each numbered answer, from what the content build records of its pictures.
std::map<std::string, Taps> numberedViewsOf(const std::string& room) {
    const std::string path = fmt::format("{}/content-cache/shots/{}/numbered.json", builtPackagePath(), room);
    std::ifstream file(path);
    if (!file) throw PlayError("Can't read " + path);
    std::map<std::string, Taps> views;
    for (const auto& view : nlohmann::json::parse(file)) {
        // A point of the picture, back to the screen that the view was cut from.
        const auto onScreen = [&](const nlohmann::json& point) {
            const double scale = view["scale"];
            return Vec2{static_cast<float>(view["shows"][0].get<double>() +
                                           (point[0].get<double>() - view["at"][0].get<double>()) / scale),
                        static_cast<float>(view["shows"][1].get<double>() +
                                           (point[1].get<double>() - view["at"][1].get<double>()) / scale)};
        };
        std::map<int, Vec2> byNumber;
        for (const auto& ring : view["rings"]) {
            for (const int number : ring[0]) {
                if (!byNumber.emplace(number, onScreen(ring[1])).second)
                    throw PlayError(fmt::format("{}: two rings have the number {}", path, number));
            }
        }
        Taps taps;
        for (const auto& [number, point] : byNumber) {
            if (number != static_cast<int>(taps.size()) + 1)
                throw PlayError(fmt::format("{}: no ring has the number {}", path, taps.size() + 1));
            taps.push_back(point);
        }
        views[view["place"]] = taps;
    }
    return views;
}

// Plays the step, but each numbered answer by the taps that its picture shows in place of the moves that
// its rings stand for. Returns how many numbered answers it played.
std::size_t playByTheRings(Player& player, const Walkthrough::Step& step,
                           const std::map<std::string, Taps>& views) {
    std::vector<std::size_t> ringed;
    for (std::size_t index = 0; index < step.commands.size(); ++index) {
        const auto& command = step.commands[index];
        if (std::ranges::find(ringed, index) != ringed.end()) continue;
        if (!command.isNumbered()) {
            perform(player, command);
            continue;
        }
        const auto view = views.find(command.place);
        if (view == views.end()) throw PlayError(command.place + ": the numbered answer has no picture");
        const auto taps = step.ringedTaps(index);
        if (view->second.size() != taps.size()) throw PlayError(command.place + ": not a ring for each tap");
        for (const Vec2 point : view->second) player.tapOnScreen(point);
        ringed.insert(ringed.end(), taps.begin(), taps.end());
    }
    if (!ringed.empty() && !isSpent(player, step))
        throw PlayError(fmt::format("Step {} is left unsolved by the taps at its rings", step.id));
    return std::ranges::count_if(step.commands, &Walkthrough::Command::isNumbered);
}

class NumberedAnswer : public testing::TestWithParam<std::string> {};

TEST_P(NumberedAnswer, SolvesItsStepByTapsAtItsRingsInTheOrderOfTheirNumbers) {
    const auto views = numberedViewsOf(GetParam());
    Player player(std::make_shared<LobbyRoad>());
    player.open(GetParam()).start().skipOpening();
    std::size_t played = 0;
    for (const auto& step : Walkthrough::of(GetParam()).steps) played += playByTheRings(player, step, views);
    EXPECT_EQ(played, views.size()) << "every numbered view was played";
    EXPECT_GT(played, 0U);
}

INSTANTIATE_TEST_SUITE_P(All, NumberedAnswer, testing::ValuesIn(shippedRooms()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vaultlark
