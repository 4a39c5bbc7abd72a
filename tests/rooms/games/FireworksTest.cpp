/*
 * Watches the fireworks that rooms play over their scenes, without looking inside them. The watch
 * function steps the game frame by frame and records what newly appears below a given node: bursts
 * with their time, place and scale, and letter pictures. The tests compare these records with each
 * show's rhythm of bursts and pauses, its area of the sky and its start conditions. They also
 * limit how many nodes exist at once, so spent fireworks have to be removed.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "rooms/common/Dialog.h"
#include "stage/render/Particles.h"
#include "stage/services/Files.h"
#include "stage/widgets/ImageView.h"
#include "support/LogCapture.h"
#include "support/standin/Parts.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

constexpr int kFramesPerSecond = 30;

// What appears below the node in that time, and when.
struct Sightings {
    // The three burst lists grow together: one index means the same burst in each.
    std::vector<double> burstSeconds;
    std::vector<Vec2> burstPlaces;
    std::vector<Vec2> burstScales;
    std::vector<Rect> letters;
    // Counts all children, also the particles that aren't recorded as bursts.
    std::size_t mostNodes = 0;
};

Sightings watch(Player& player, std::string_view sky, int seconds) {
    Sightings seen;
    // Holds references and not bare pointers. A removed node thus stays alive, and no new node can
    // get its address and be mistaken for one already seen.
    std::vector<RefPtr<Node>> known;
    for (int frame = 1; frame <= seconds * kFramesPerSecond; ++frame) {
        // Searched again in every frame, because the scene can be replaced while the watch runs.
        const Node* found = find(&player.step().top(), sky);
        if (!found) throw PlayError("There is no sky");
        const auto& nodes = found->children();
        seen.mostNodes = std::max(seen.mostNodes, nodes.size());
        for (const RefPtr<Node>& node : nodes) {
            if (std::ranges::find(known, node.get(), &RefPtr<Node>::get) != known.end()) continue;
            known.push_back(node);
            // Whatever isn't a picture has to be a particle system, as the cast below relies on
            // it. Only those with a positive duration count as bursts.
            if (const auto* letter = dynamic_cast<ImageView*>(node.get())) {
                seen.letters.push_back(letter->picture().region);
            } else if (static_cast<Particles&>(*node).duration() > 0) {
                // Frames count from 1, so a burst first seen in frame 45 is noted at 1.5 seconds.
                seen.burstSeconds.push_back(static_cast<double>(frame) / kFramesPerSecond);
                seen.burstPlaces.push_back(node->position());
                seen.burstScales.push_back(node->scale());
            }
        }
    }
    return seen;
}

// The number of bursts must match too, and each may be off by 0.1 seconds, which is three frames.
auto at(const std::vector<double>& seconds) {
    return testing::Pointwise(testing::DoubleNear(0.1), seconds);
}

// Both bounds belong to the area. Each also holds for an empty list, which is why the park test
// adds the number of bursts.
auto within(Vec2 least, Vec2 most) {
    return Each(AllOf(Field(&Vec2::x, AllOf(Ge(least.x), Le(most.x))),
                      Field(&Vec2::y, AllOf(Ge(least.y), Le(most.y)))));
}

TEST(Fireworks, PauseAfterEachRoundOverTheEndScene) {
    // Bursts come 1.5 seconds apart and a pause makes it 4.5, as from 6 to 10.5. Camping fires
    // eight before its pause instead of four, so its ninth comes at 16.5.
    const std::pair<const char*, std::vector<double>> shows[] = {
        {"Summer2019", {1.5, 3, 4.5, 6, 10.5, 12, 13.5, 15}},
        {"Camp2024", {1.5, 3, 4.5, 6, 10.5, 12, 13.5, 15}},
        {"Camping", {1.5, 3, 4.5, 6, 7.5, 9, 10.5, 12, 16.5}}};
    for (const auto& [room, seconds] : shows) {
        StandInPlayer player(room);
        player.enter().room().changeScene(kEndScene);
        const Sightings seen = watch(player, "item_panel", 17);
        EXPECT_THAT(seen.burstSeconds, at(seconds)) << room;
        EXPECT_THAT(seen.burstPlaces, within({10, 1000}, {759, 1399}));
        EXPECT_THAT(seen.burstScales, Each(Vec2{1, 1}));
        EXPECT_LE(seen.mostNodes, 3U);
    }
}

TEST(Fireworks, StartOverTheOtherEndSceneToo) {
    StandInPlayer player("Camp2024");
    player.files().file("UI_End.csb", files().read(builtPackagePath() + "/lobby/UI_End_Grouped.csb").value());
    player.enter().room().changeScene("UI_End");
    EXPECT_THAT(watch(player, "item_panel", 5).burstSeconds, at({1.5, 3, 4.5}));
}

TEST(Fireworks, WaitWhenTheirSceneIsBuiltOffStage) {
    StandInPlayer player("Summer2019");
    player.enter().room().changeScene(kEndScene);
    // The continued game builds the end scene before it is shown. The first burst then comes at
    // 4.5 seconds, after a pause, and not at 1.5.
    player.relaunch().open("Summer2019").tap("btn_continue", Then::Hurry);
    EXPECT_THAT(watch(player, "item_panel", 5).burstSeconds, at({4.5}));
}

TEST(Fireworks, SpellTheirLettersInOrderAndStartOverWithTheScene) {
    StandInPlayer player("NightPark");
    const auto letter = [](const std::string& name) {
        return pictures().frame("img/items/s05_fire_" + name + ".jpg").region;
    };
    // The first visit gets some letters out. The second must begin with R again and not carry on
    // where the first stopped.
    player.enter().openGame("s05").wait(4);
    player.returnToBoard().openGame("s05");
    const Sightings seen = watch(player, "item_panel", 11);
    EXPECT_THAT(seen.letters, ElementsAre(letter("R"), letter("E"), letter("W"), letter("A"), letter("R")));
    EXPECT_THAT(seen.burstPlaces, within({233, 667}, {749, 1066}));
    EXPECT_THAT(seen.burstScales, Each(Vec2{1.5F, 1.5F}));
    EXPECT_LE(seen.mostNodes, 4U);
}

TEST(Fireworks, RiseOverTheParkOnlyOnceTheyAreEarned) {
    StandInPlayer player("NightPark");
    // A scene with nothing but an empty panel, so whatever the watch finds in it belongs to the
    // fireworks.
    player.files().scene("s02", {panel("item_panel")});
    player.enter().room().changeScene("s02");
    EXPECT_THAT(watch(player, "item_panel", 2).burstPlaces, IsEmpty());
    player.room().getRequire("s05canplayfireworks");
    // The scene is entered again after the requirement is given, and the show starts with it.
    player.room().changeScene("s02");
    EXPECT_THAT(watch(player, "item_panel", 7).burstPlaces,
                AllOf(testing::SizeIs(4), within({380, 1200}, {759, 1449})));
}

TEST(Fireworks, FlyTheirFixedCourses) {
    StandInPlayer player("LoveStory");
    const Sightings seen = watch(player.enter().openGame("s02_p01"), "sky", 13);
    // Five bursts, then the pause from 7.45 to 11.95. The places repeat after three, but the burst
    // after the pause goes back to the first place and not on to the third.
    EXPECT_THAT(seen.burstSeconds, at({1.45, 2.95, 4.45, 5.95, 7.45, 11.95}));
    EXPECT_THAT(seen.burstPlaces, ElementsAre(Vec2{0, 80}, Vec2{-100, 250}, Vec2{100, -50}, Vec2{0, 80},
                                              Vec2{-100, 250}, Vec2{0, 80}));
}

TEST(Fireworks, EndWithALogLineWhenTheRocketDoesNotLoad) {
    // Captures the log before the player exists, so the whole run is covered. Just one line is
    // expected: the show ends and doesn't try the rocket again each round.
    LogCapture log;
    StandInPlayer player("NightPark");
    player.files().file("particle/fireup.plist", "damaged");
    EXPECT_EQ(watch(player.enter().openGame("s05"), "item_panel", 5).mostNodes, 0U);
    EXPECT_THAT(log.faults(), ElementsAre(testing::HasSubstr("fireup.plist")));
}

}  // namespace
}  // namespace vaultlark::standin
