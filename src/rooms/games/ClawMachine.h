// The claw machine: steer the holder over a four by four grid, then grab. The prize comes up only after the
// right route, whatever cell another route ends on.
#pragma once

#include "rooms/common/RoomSheet.h"
#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Button;
class ImageView;
class Layout;
class Widget;

// In the order of the buttons, whose numbers make up a route.
enum class ClawMove { Nearer, Left, Farther, Right };

class ClawGrid {
public:
    // False, and no step of the route, at the edge of the grid.
    bool move(ClawMove move);

    int column() const { return column_; }
    int row() const { return row_; }
    const std::string& route() const { return route_; }

private:
    int column_ = 0;
    int row_ = 1;
    std::string route_;
};

struct ClawSetup {
    // Where the cells lie in the holder's parent. Every grab returns home, to column 0 and row 0.
    struct Lattice {
        Vec2 home;
        Vec2 columnStep;
        Vec2 rowStep;
    };
    struct Prize {
        std::string_view node;
        // A second picture that appears with the prize and stays in the claw.
        std::string_view companion = {};
        float dropY;
        float dropSeconds;
    };

    std::string_view answer;
    List<const char*> requirements = {};
    Lattice grid;
    float clawRestY;
    // Whether "s06_p09_claw_0" goes down too, and is the picture seen on the way up.
    bool closesAtBottom = false;
    // How often the holder swings to and fro at home.
    int swings;
    Prize prize;
    // Hidden from the holder's return until the machine is reset, if the scene file has it.
    std::string_view closeButton = {};
    // The scene name that the success script runs under.
    std::string_view scriptScene = "s06_p09";
};

class ClawMachine : public MiniGame {
public:
    ClawMachine(Opening opening, const ClawSetup& setup);

private:
    void start() override;
    void resetClawMachine();
    void onClawButtonTouched(ClawMove move);
    // The holder glides to the grid's cell.
    void setS06_p09_moved(const ClawGrid& grid);
    bool wouldCatch() const;
    void s06_p09_catch();
    void showClawDoll();
    void returnClawHolder(bool caught);
    void dropPrize();
    void releaseEmptyClaw();

    const ClawSetup setup_;
    // Where the holder has been steered, and by which route.
    ClawGrid s06_p09_moved_;
    Layout* panel_;
    Layout* s06_p09_holder_;
    // Lies over the buttons, and takes their touches while anything moves.
    Layout* mask_;
    std::vector<Button*> moveButtons_;
    Button* grabButton_;
    ImageView* restingClaw_;
    ImageView* workingClaw_;
    ImageView* prize_;
    ImageView* companion_;
    Widget* s03_p04_4_close_;
};

}  // namespace vaultlark
