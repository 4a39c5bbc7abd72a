// The stepped dialog of endings and interludes: a panel that tells one story line for each tap.
// Its lines are the room's `TempInfos`, pairs of [story line, colour flag], and are used up as they are told.
#pragma once

#include <string>
#include <string_view>

#include "rooms/common/RoomSheet.h"
#include "stage/scene/Node.h"

namespace vaultlark {

class MainScene;

inline constexpr char kEndScene[] = "UI_End_Grouped";

struct DialogStyle {
    std::string_view panel = "end_dialog_panel";
    std::string_view text = "end_dialog";
    // Whether taps only count once the node's timeline has played.
    bool waitsForTimeline = true;
    // Whether the tap after the last line fades the panel out. If not, every further tap ends the dialog
    // again.
    bool fadesOut = true;
    // Runs at that tap.
    Callback beforeFading = {};
};

// Puts the lines into the room's `TempInfos`.
void setDialogLines(MainScene& room, List<DialogLine> lines);

// Plays the timeline of the node that was shown under `name`, and shows the first line at once.
void playDialog(MainScene& room, Node& node, const std::string& name, Callback whenOver,
                const DialogStyle& style = {});

// The dialog, then what the form asks for, then the end scene.
void playEnding(MainScene& room, Node& node, const std::string& name, EndingForm form);

}  // namespace vaultlark
