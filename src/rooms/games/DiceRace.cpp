/*
 * Lays out a board of tiles and drives a car along the path. A tapped button is used up and its
 * number of steps becomes one sequence of turns and moves, after which the tile under the car
 * decides what follows. Road gives the buttons back, a banana sends the car to the start and
 * renews all of them, and the champion tile runs the script. The mask is on from the tap until one
 * of the first two outcomes is over.
 */
#include "rooms/games/DiceRace.h"

#include "engine/MainScene.h"
#include "engine/Windows.h"
#include "stage/actions/Actions.h"
#include "stage/services/Device.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

using enum JumpNode_Type;

struct Tile {
    // Column and row.
    Vec2 cell;
    JumpNode_Type type;
};

// Neighbours in this list must differ by one cell in a single direction, since the car's heading
// is worked out from one axis. The types decide whether the race can be won: the buttons 3, 2, 6,
// 1, 4, 5 stop on tiles 3, 5, 11, 12 and 16, all road, and end on 21. After moving a banana, make
// sure that such an order still exists.
constexpr Tile kPath[] = {
    {{4, 0}, JumpStart},  {{4, 1}, JumpRoad},     {{3, 1}, JumpBanana}, {{2, 1}, JumpRoad},
    {{2, 0}, JumpBanana}, {{1, 0}, JumpRoad},     {{0, 0}, JumpBanana}, {{0, 1}, JumpRoad},
    {{0, 2}, JumpRoad},   {{0, 3}, JumpRoad},     {{1, 3}, JumpBanana}, {{2, 3}, JumpRoad},
    {{3, 3}, JumpRoad},   {{4, 3}, JumpBanana},   {{5, 3}, JumpRoad},   {{6, 3}, JumpBanana},
    {{6, 4}, JumpRoad},   {{6, 5}, JumpBanana},   {{5, 5}, JumpBanana}, {{4, 5}, JumpRoad},
    {{3, 5}, JumpBanana}, {{2, 5}, JumpChampion},
};
// Each button counts once in an attempt, so the furthest tile is 1 + 2 + 3 + 4 + 5 + 6 = 21, the
// last index of the 22 tiles.
constexpr int kButtonCount = 6;
static_assert(kButtonCount * (kButtonCount + 1) / 2 == std::ssize(kPath) - 1,
              "No attempt may carry the car past the last tile");

// The path reaches one column beyond the ground.
constexpr int kGroundCells = 6;
constexpr std::uint32_t kCellsPerTree = 5;
constexpr float kCellWidth = 100;
constexpr float kTurnSeconds = 0.01F;
constexpr float kStepSeconds = 0.3F;
constexpr float kSkidSeconds = 1;
constexpr float kSkidDegrees = 360;
constexpr float kSlashSeconds = 0.4F;

Picture icon(const std::string& name) {
    return pictures().file("img/items/s02_p01_game_icon_" + name + ".png");
}

// One square of the board.
class JumpNode : public ImageView {
public:
    // Anchored at its corner, so cell (4, 1) starts at (400, 100). Only empty squares may get a
    // tree, on average one in five.
    explicit JumpNode(const Tile& tile) {
        setAnchor({0, 0});
        setPosition(tile.cell * kCellWidth);
        if (tile.type != JumpEmpty) {
            setPicture(icon("block"));
        } else if (randomNumber() % kCellsPerTree == 0) {
            setPicture(icon("tree"));
        }
        if (tile.type == JumpBanana) addOverlay("banana");
        if (tile.type == JumpChampion) addOverlay("champion");
    }

private:
    void addOverlay(const std::string& iconName) {
        auto* overlay = create<ImageView>(icon(iconName));
        overlay->setAnchor({0, 0});
        addChild(overlay);
    }
};

// Tile 0 in cell (4, 0) has its middle at (450, 50).
Vec2 middleOfTile(int index) {
    return (kPath[index].cell + Vec2{0.5F, 0.5F}) * kCellWidth;
}

// The car's picture points up.
float degreesTowardsTile(int index) {
    // Needs an index of at least 1, as it looks at the tile before. From tile 1 to tile 2 the move
    // is (-1, 0), which gives 270.
    const Vec2 move = kPath[index].cell - kPath[index - 1].cell;
    if (move.x == 0) return move.y > 0 ? 0 : 180;
    return move.x > 0 ? 90 : 270;
}

Node* newSlash(Vec2 position) {
    auto* slash = create<ImageView>(pictures().file("img/items/action_slash.png"));
    slash->setPosition(position);
    slash->setScale(0);
    // The picture is at full size after 0.2 seconds and gone after 0.4, then the node removes
    // itself.
    Action* flash =
        act::spawn({act::scaleTo(kSlashSeconds / 2, 1), act::ease(Ease::In, act::fadeOut(kSlashSeconds))});
    slash->runAction(act::sequence({flash, act::removeSelf()}));
    return slash;
}

}  // namespace

JumpNode_Type raceTileAt(int index) {
    // The index isn't checked and must be from 0 to 21.
    return kPath[index].type;
}

DiceRace::DiceRace(Opening opening)
    : MiniGame(std::move(opening)),
      panel_(need<Layout>(&root(), "game_panel")),
      board_(need<Layout>(panel_, "s02_p01_map")),
      mask_(need<Layout>(panel_, "s02_p01_btn_mask")),
      buttons_(needEach<Widget>(panel_, "s02_p01_btn_", kButtonCount)) {}

void DiceRace::start() {
    layOutBoard();
    for (int i = 0; i < kButtonCount; ++i) {
        buttons_[i]->setEnabled(true);
        onTap(buttons_[i], [this, i] { onJumpButtonTouched(i); });
    }
}

void DiceRace::layOutBoard() {
    // The ground fills all 36 cells, even those under the path. Path tiles are added after it, and
    // the car last.
    for (int column = 0; column < kGroundCells; ++column) {
        for (int row = 0; row < kGroundCells; ++row) {
            const Vec2 cell{static_cast<float>(column), static_cast<float>(row)};
            board_->addChild(create<JumpNode>(Tile{cell, JumpEmpty}));
        }
    }
    for (const Tile& tile : kPath) board_->addChild(create<JumpNode>(tile));

    car_ = create<ImageView>(icon("car"));
    car_->setName("s02_p01_motor");
    car_->setPosition(middleOfTile(0));
    board_->addChild(car_);
}

void DiceRace::onJumpButtonTouched(int button) {
    buttons_[button]->setEnabled(false);
    s02_p01_jump(button + 1);
}

void DiceRace::s02_p01_jump(int steps) {
    show(mask_);
    std::vector<Action*> drive;
    for (int step = 0; step < steps; ++step) {
        // The index runs ahead while the sequence is being built, so it already names the landing
        // tile when the car sets off. From tile 3, two steps pass the banana on 4 and land on 5;
        // only the landing counts.
        ++jumpIndex_;
        drive.push_back(act::rotateTo(kTurnSeconds, degreesTowardsTile(jumpIndex_)));
        drive.push_back(act::moveTo(kStepSeconds, middleOfTile(jumpIndex_)));
    }
    drive.push_back(act::call([this] { onJumpLanded(); }));
    car_->runAction(act::sequence(drive));
}

void DiceRace::onJumpLanded() {
    const JumpNode_Type landing = raceTileAt(jumpIndex_);
    // The start and empty types need no case, because a jump is at least one tile and neither lies
    // further along the path.
    if (landing == JumpRoad) hide(mask_);
    if (landing == JumpBanana) skidBackToStart();
    if (landing == JumpChampion) room().runScriptOf(panel_, panel_->parent(), name(), panel_);
}

void DiceRace::skidBackToStart() {
    board_->addChild(newSlash(car_->position()));
    // A full turn leaves the heading as it was. The next jump sets its own heading anyway.
    Action* skid =
        act::spawn({act::rotateBy(kSkidSeconds, kSkidDegrees), act::moveTo(kSkidSeconds, middleOfTile(0))});
    car_->runAction(act::sequence({skid, act::call([this] { resetJumpGame(); })}));
}

void DiceRace::resetJumpGame() {
    // The mask comes off last, when the buttons and the index are ready for a new attempt.
    for (Widget* button : buttons_) button->setEnabled(true);
    jumpIndex_ = 0;
    hide(mask_);
}

}  // namespace vaultlark
