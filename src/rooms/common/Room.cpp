/*
 * Sets a room up from its sheet. It first hands the engine the data derived from the sheet, then
 * registers handlers that fill texts, run interludes and play the ending when their nodes are
 * shown, and last the mini-games. The handlers for dialogs keep references into the sheet, so its
 * lists must stay alive as long as the room can show a node.
 */
#include "rooms/common/Room.h"

#include "engine/LocalStringsManager.h"
#include "engine/Windows.h"
#include "foundation/JsonValue.h"
#include "rooms/common/Dialog.h"
#include "rooms/common/RoomData.h"
#include "stage/services/Files.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

void reloadSpriteSheets(std::string_view roomName) {
    // No frame has this name. Removing it makes the cache forget which sheets it has read.
    pictures().removeFrame("Pic01.plist");
    // The room's folder joins the search paths before the sheets are read again, so that it is
    // searched for them.
    files().addSearchPath("res/" + std::string(roomName));
    addRoomSheets();
}

void handOverData(MainScene& room, const RoomSheet& sheet) {
    room.setS_UDName(std::string(sheet.name));
    room.setS_LocalStrings(localStringsOf(sheet));
    room.setS_ItemSettings(std::string(sheet.items));
    room.setS_HintOrders(hintOrderOf(sheet));
    room.setS_AnswerOrders(answerOrderOf(sheet));
    room.setS_HaPics(hintPicturesOf(sheet));
    room.setS_DefaultScene(std::string(sheet.firstScene));
    // This reads back the strings stored above, so setS_LocalStrings has to come first.
    LocalStringsManager::getInstance()->init(room.getS_LocalStrings());
    room.setStartInfos(JsonValue::parse(startInfosOf(sheet)));
}

// Serves labels and buttons alike: the member pointer says which setter gets the story line, and
// its class which type of widget to look for. A node without such a widget is left as it is.
template <class Shower>
void fillWhenShown(MainScene& room, List<TextCase> cases, void (Shower::*setText)(std::string)) {
    for (const TextCase& textCase : cases) {
        room.whenShown(textCase.node, [textCase, setText](Node& node) {
            if (auto* widget = find<Shower>(&node, textCase.widget))
                (widget->*setText)(infoText(textCase.line));
        });
    }
}

void playWhenShown(MainScene& room, const Interlude& interlude) {
    room.whenShown(interlude.node, [&room, &interlude](Node& node) {
        // The lines are set at each showing because telling them uses them up.
        setDialogLines(room, interlude.lines);
        const auto onPassDialogFaded = [&room, &interlude] { room.changeScene(interlude.nextScene); };
        playDialog(room, node, interlude.node, onPassDialogFaded, {.text = interlude.text});
    });
}

void playWhenShown(MainScene& room, const Ending& ending) {
    room.whenShown(std::string(ending.node), [&room, &ending](Node& node) {
        setDialogLines(room, ending.lines);
        playEnding(room, node, std::string(ending.node), ending.form);
    });
}

}  // namespace

void install(MainScene& room, const RoomSheet& sheet) {
    if (sheet.reloadsSpriteSheets) reloadSpriteSheets(sheet.name);
    handOverData(room, sheet);
    fillWhenShown(room, sheet.textCases, &Text::setText);
    fillWhenShown(room, sheet.buttonTitles, &Button::setTitle);
    for (const Interlude& interlude : sheet.interludes) playWhenShown(room, interlude);
    if (!sheet.ending.node.empty()) playWhenShown(room, sheet.ending);
    // setUp runs once, here; the function it returns is what the room keeps for the openings.
    for (const GameSlot& game : sheet.games) room.whenGameOpened(game.name, game.setUp(room, game.name));
}

}  // namespace vaultlark
