/*
 * Checks the note sheet and the camera panel by reading pixels of the drawn stage, and the finders
 * that collect nodes from a tree. The NotePad tests draw, rub out and restart the program to see
 * which strokes were kept. The Captures tests recolour a wall between pictures, so that a colour
 * tells when the picture in a slot was taken. Two timelines, one slow and one fast, show whether
 * the scene moves or stands still.
 */
#include "RoomTest.h"
#include "engine/NodeFinders.h"
#include "stage/render/Particles.h"
#include "stage/widgets/Layout.h"
#include "support/Aim.h"

namespace vaultlark {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class NotePad : public RoomTest {
protected:
    NotePad() {
        folder.scene(
            "s00",
            {clickPanel({spot("floor", R"({"params":["touched"]})").at({375, 500}).size({700, 700})})});
    }

    // Ink is dark, so a red value below 60 of 255 counts as a stroke.
    bool isInked(Vec2 point) { return player().stage().pixelAt(point).r < 60; }
};

TEST_F(NotePad, StrokesOutliveTheProgramAndCanBeRubbedOut) {
    // The stroke runs along y 400, so a point 10 higher must stay clear. The sheet also takes the
    // tap, so the floor below adds no requirement.
    play().tap("btn_note").drag({100, 400}, {600, 400}).tapOver("floor");
    EXPECT_TRUE(isInked({200, 400}));
    EXPECT_FALSE(isInked({200, 410}));
    EXPECT_THAT(requirements(), IsEmpty());

    // The eraser stops at y 350, 50 short of the stroke, yet its width must clear the stroke at x
    // 500. The ink at x 200 is out of its reach.
    player().quitAndContinue().tap("btn_note").tap("btn_eraser").drag({500, 300}, {500, 350});
    // Closing and opening the sheet again shows that the rubbing out was kept too.
    player().tap("btn_close").tap("btn_note");
    EXPECT_TRUE(isInked({200, 400}));
    EXPECT_FALSE(isInked({500, 400}));
    EXPECT_FALSE(player().canTap("btn_pen"));
}

TEST_F(NotePad, ADamagedDrawingGivesAnEmptySheetAndIsReplaced) {
    // The file is damaged before the sheet is first opened, as that is when it is read.
    play().writableFolder().write("notebookimg.png", "no picture");
    player().tap("btn_note").tapOver("floor");
    EXPECT_FALSE(isInked({375, 500}));
    EXPECT_THAT(player().writableFolder().read("notebookimg.png"), testing::StartsWith("\x89PNG"));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("notebookimg.png")));
}

class Captures : public RoomTest {
protected:
    Captures() {
        // The wall shows only in a capture, which ignores clipping.
        Sketch wall = layout("wall").at({0, 500}).size({750, 834}).with("background", R"("#ff0000")");
        folder.scene("s00", {layout("window", {wall}).at({0, 0}).size({1, 1}).with("clip", "true"),
                             layout("anim_nodes", {image("fan").custom("spin")}),
                             layout("anim_nodes_0", {image("wheel").custom("whirl")})});
        // The fan needs 900 units, or 30 seconds, for its turn. Its angle keeps growing through a
        // test of a few seconds, so a larger angle means a later moment. The wheel below starts
        // again after each second.
        folder.scene("spin", {}, R"({"tracks":[{"node":"","property":"rotation","keys":[[0,0],[900,90]]}]})");
        folder.scene("whirl", {}, R"({"tracks":[{"node":"","property":"rotation","keys":[[0,0],[30,90]]}]})");
    }

    // In the upper half, where the wall is if the picture is the right way up.
    Color colorIn(std::string_view frame) {
        const Node& shown = player().node(frame);
        // If the frame shows the whole stage, this point lies at about y 1000 of 1334, and the
        // wall begins at 500. Upside down, it would show y 333, below the wall.
        return player().stage().pixelAt(middleOf(shown) + Vec2{0, shown.contentSize().height / 4});
    }
};

TEST_F(Captures, ThreeFillTheSlotsAndLaterOnesReplaceTheSelected) {
    // The first tap on the camera opens the panel, and the second takes a picture into slot 0.
    // Slot 1 is still empty when it is tapped, and so must not become selected.
    play().tap("btn_camera").tap("btn_cap_1").tap("btn_camera");
    EXPECT_THAT(takeSounds(), Contains("clap.mp3"));
    EXPECT_EQ(colorIn("note_show"), kRed);
    EXPECT_EQ(colorIn("btn_cap_0"), kRed);
    EXPECT_FALSE(player().sees("icon_selected_1"));
    // The window has to clip again once the picture is taken.
    EXPECT_TRUE(player().node<Layout>("window").isClipping());

    player().node<Layout>("wall").setBackgroundColor(kBlue);
    // These fill slots 1 and 2 with blue, but slot 0 stays selected, so the large view is still
    // red.
    player().tapTimes("btn_camera", 2);
    EXPECT_EQ(colorIn("note_show"), kRed);
    player().tap("btn_cap_2");
    EXPECT_EQ(colorIn("note_show"), kBlue);
    EXPECT_TRUE(player().sees("icon_selected_2") && !player().sees("icon_selected_0"));

    player().node<Layout>("wall").setBackgroundColor(kWhite);
    // The slots are full, so the white picture replaces the selected slot 2, and slot 1 keeps its
    // blue.
    player().tap("btn_camera");
    EXPECT_THAT((std::vector{colorIn("note_show"), colorIn("btn_cap_1"), colorIn("btn_cap_2")}),
                ElementsAre(kWhite, kBlue, kWhite));
}

TEST_F(Captures, TheSceneStandsStillWhileThePanelIsOpen) {
    // The wheel's turn takes a second, and starts again.
    const float turned = play().wait(3).node("wheel").rotation();
    // A quarter of a second is no whole turn, so an equal angle would mean that the wheel had
    // stopped.
    EXPECT_NE(player().wait(0.25).node("wheel").rotation(), turned);

    const float angle = player().wait(1).tap("btn_camera").node("fan").rotation();
    const float wheelAngle = player().node("wheel").rotation();
    EXPECT_GT(angle, 0);
    EXPECT_EQ(player().wait(1).node("fan").rotation(), angle);
    EXPECT_EQ(player().node("wheel").rotation(), wheelAngle);
    // The tap on `note_bg` closes the panel, and the fan turns on from the angle where it was
    // held.
    EXPECT_GT(player().tap("note_bg").wait(1).node("fan").rotation(), angle);
}

TEST_F(RoomTest, FindersSearchAllDescendants) {
    folder.file("dust.plist", "<plist><dict><key>count</key><integer>1</integer></dict></plist>");
    folder.scene("s00",
                 {node("shelf", {Sketch("particles", "dust").with("emitter", R"("dust.plist")")}).hidden()});
    std::vector<Particles*> particles;
    std::vector<Node*> visible;
    findParticles(play().top(), particles);
    // A node is judged by its own flag: the hidden shelf is left out, but its child is listed
    // although the shelf hides it.
    findVisitNodes(player().top(), visible);
    EXPECT_THAT(particles, ElementsAre(&player().node("dust")));
    EXPECT_THAT(visible, ElementsAre(&player().node("dust")));
}

}  // namespace
}  // namespace vaultlark
