/*
 * Turns a room's sheet and notes into scene files, then lays out a package folder around them. The
 * Writer gathers pages by name and the board's keys in memory, because steps, items, games,
 * interludes, the ending and text cases can all touch the same page. Only at the end does it write
 * each page once, with the backdrop and a way to leave. Along the way it collects the requirements
 * that the exit key asks for. The package holds links to the finished files, not copies.
 */
#include "support/standin/StandIn.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <set>

#include "foundation/JsonValue.h"
#include "rooms/common/Dialog.h"
#include "rooms/common/RoomData.h"
#include "support/Player.h"
#include "support/standin/Parts.h"
#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {
namespace {

namespace fs = std::filesystem;

constexpr Size kBoardKey{330, 76};
constexpr Vec2 kFirstBoardKey{200, 1040};
// Two columns, at x 200 and 550. The negative y makes each row lie lower: 1040, 952, 864.
constexpr Vec2 kBoardPitch{350, -88};
constexpr Vec2 kCloseKey{690, 1170};
constexpr Size kCloseKeySize{90, 80};
constexpr char kShortTimeline[] = R"({"frames":10})";

// Names are put in unescaped, so they must not hold quotes or backslashes. Without the case for an
// empty list, the join would give a list with one empty name.
std::string listOf(const std::vector<std::string>& names) {
    return names.empty() ? "[]" : fmt::format(R"(["{}"])", fmt::join(names, R"(",")"));
}

std::string leadingTo(std::string_view scene) {
    return fmt::format(R"({{"scene":["{}"]}})", scene);
}

// The entries under that key of all the item rules.
std::set<std::string> namedByRules(const RoomSheet& sheet, std::string_view key) {
    // A set, so that a name in several rules counts once and the order is alphabetical.
    std::set<std::string> names;
    for (const JsonValue* rule : JsonValue::parse(sheet.items)->children()) {
        for (const JsonValue* name : rule->objectForKey(key)->children()) names.insert(name->as_string());
    }
    return names;
}

// Good for one call of write(), since the pages, the board and the place counter only grow. It
// keeps references, so the sheet and the files must outlive it.
class Writer {
public:
    Writer(const RoomSheet& sheet, SceneBuilder& files)
        : sheet_(sheet), notes_(notesOn(sheet.name)), files_(files) {}

    // The order matters. A game replaces the scenery of its page, so it must come before whatever
    // appends there. The ending needs the finished list of requirements, and text cases must see
    // which pages have no way back before they ask for doors.
    void write() {
        writePictures();
        writeTitle();
        pages_[std::string(sheet_.firstScene)].isScene = true;
        addSteps();
        addItems();
        for (const Game& game : notes_.games) addGame(game);
        for (const Interlude& interlude : sheet_.interludes) addInterlude(interlude);
        addEnding();
        addTextCases();
        if (notes_.writeMore) notes_.writeMore(files_);
        for (auto& [name, page] : pages_) writePage(name, page);
    }

private:
    // One name can have several roles, such as an item's pop-up that is also a text case.
    struct Page {
        bool isScene = false;
        // False for dialogs and the way out. Such a page gets neither a back key nor, from a text
        // case, a door.
        bool hasWayBack = true;
        Scenery scenery;
    };

    void writePictures() {
        files_.picture(kPlainPicture, {8, 8});
        // Empty, unless a game fills it.
        files_.file("Pic02.plist",
                    "<plist><dict><key>picture</key><string>Pic01.png</string>"
                    "<key>regions</key><dict/></dict></plist>");
        for (const JsonValue* entry : JsonValue::parse(hintPicturesOf(sheet_))->children()) {
            if (entry->as_string().starts_with("img/"))
                files_.picture(entry->as_string(), {64, 64}, {150, 200, 220});
        }
    }

    void writeTitle() {
        files_.picture("img/ui/launch_continue_btn.png");
        writeSounds(files_, {"bgm.mp3"});
        files_.scene(
            "gamestart",
            {backdrop(), label("name", fmt::format("Stand-in for {}", sheet_.name), {kMiddle.x, 900}),
             key("Button_1", "Start", kMiddle), key("btn_continue", "Continue", kMiddle)});
    }

    // The places fill row by row: the first is (200, 1040), the second (550, 1040), the third
    // (200, 952).
    Vec2 nextPlace() {
        const int row = places_ / 2;
        const int column = places_++ % 2;
        return kFirstBoardKey +
               Vec2{kBoardPitch.x * static_cast<float>(column), kBoardPitch.y * static_cast<float>(row)};
    }

    // Lies under the keys that are at that place already.
    void addKey(const std::string& name, const std::string& script, Vec2 place) {
        // Later nodes are drawn over earlier ones. Steps 1, 2 and 3 end up as 3, 2, 1, so that
        // step 1 is on top.
        board_.insert(board_.begin(), key(name, name, place, kBoardKey).custom(script));
    }

    // The first door to a page wins; later calls for the same name change nothing, so a text case
    // on a game's page keeps the game's way in. The first scene needs no door, being the board
    // itself. The kind of opening also decides whether writePage adds a close or a back key.
    void addDoor(const std::string& name, std::string_view openedBy,
                 const std::vector<std::string>& grants = {}) {
        if (name == sheet_.firstScene || !doors_.insert(name).second) return;
        pages_[name].isScene = openedBy == "scene";
        addKey("open_" + name, fmt::format(R"({{"params":{},"{}":["{}"]}})", listOf(grants), openedBy, name),
               nextPlace());
    }

    void addSteps() {
        // Taken once, outside the loop, so that all steps share one place on the board.
        const Vec2 place = nextPlace();
        for (const std::string& step : expandIds(sheet_.steps)) {
            addKey("step_" + step,
                   fmt::format(R"({{"params":["step_{0}"],"dis":true,"hints":["hint_{0}","answer_{0}"]}})",
                               step),
                   place);
            exitNeeds_.push_back("step_" + step);
        }
    }

    void addItems() {
        const Vec2 place = nextPlace();
        std::vector<std::string> items = itemsOnOffer(sheet_);
        for (const std::string& item : items) {
            addKey("take_" + item, fmt::format(R"({{"dis":true,"item":["{}"]}})", item), place);
        }
        // Added after the loop, so that results get their item files but no key on the board.
        for (const std::string& result : namedByRules(sheet_, "combineItem")) items.push_back(result);
        files_.items(items);
        // Leaves a page that exists as it is. A new one stays a pop-up with a close button and
        // gets no door here.
        for (const std::string& popUp : namedByRules(sheet_, "pop")) pages_.try_emplace(popUp);
    }

    // One name serves as the trigger that counts wins and as the parameter that the exit requires.
    // The trigger value of 1 ties the "solved" label and the parameter to the first win.
    void addGame(const Game& game) {
        const std::string script =
            fmt::format(R"({{"trigger":["{0}"],"triggervalue":[1],"node":["solved"],"params":["{0}"]}})",
                        winMark(game.name));
        addDoor(game.name, game.openedBy, game.requirements);
        Scenery& scenery = pages_[game.name].scenery = game.build(files_, script);
        scenery.nodes.push_back(label("solved", "Solved!", {kMiddle.x, 160}).hidden());
        // An effect has no way to win, so requiring it would block the exit.
        if (game.win) exitNeeds_.push_back(winMark(game.name));
    }

    Page& addDialog(const std::string& name, std::string_view text = "end_dialog") {
        Page& page = pages_[name];
        page.isScene = true;
        page.hasWayBack = false;
        page.scenery.nodes.push_back(panel("end_dialog_panel", {label(text, "", kMiddle)}));
        page.scenery.nodes.push_back(label("s05_arrow", "(tap)", {kMiddle.x, 400}));
        page.scenery.timeline = kShortTimeline;
        return page;
    }

    void addInterlude(const Interlude& interlude) {
        addDoor(interlude.node, "scene");
        addDialog(interlude.node, interlude.text);
        // Makes sure that the next scene has a file, even if nothing else adds to it.
        pages_[interlude.nextScene].isScene = true;
    }

    // The exit key leads to the way out if the notes have one, and otherwise to the sheet's end
    // node. The way out's win script then leads on to that node, or to the end scene if the sheet
    // names none. Its win is not among the exit's needs, since it can only be reached through the
    // exit.
    void addEnding() {
        std::string exit(sheet_.ending.node);
        if (!exit.empty()) {
            addDialog(exit).scenery.nodes.push_back(
                panel("UI_End_anim", {label("UI_End_anim_text", "", kMiddle)}));
            files_.scene("UI_End_anim", {}, kShortTimeline);
        }
        if (const auto& wayOut = notes_.wayOut) {
            pages_[wayOut->name] = {
                .isScene = true,
                .hasWayBack = false,
                .scenery = wayOut->build(files_, leadingTo(exit.empty() ? kEndScene : exit))};
            exit = wayOut->name;
        }
        addKey("exit", fmt::format(R"({{"required":{},"scene":["{}"]}})", listOf(exitNeeds_), exit),
               nextPlace());
    }

    // Where the next widget of a text case goes. A node that the ending shows gets no door of its own.
    std::pair<std::vector<Sketch>&, Vec2> placeFor(const TextCase& textCase) {
        // Looking up an unknown node creates its page, which then counts as a pop-up.
        if (pages_[textCase.node].hasWayBack)
            addDoor(textCase.node, pages_[textCase.node].isScene ? "scene" : "pop");
        // Stays valid while other pages are added, because a map doesn't move its values.
        std::vector<Sketch>& nodes = pages_[textCase.node].scenery.nodes;
        // Stacks widgets upwards by the number of nodes so far: on a page with three nodes the
        // next one goes to y 440.
        return {nodes, {kMiddle.x, 200 + 80 * static_cast<float>(nodes.size())}};
    }

    void addTextCases() {
        for (const TextCase& textCase : sheet_.textCases) {
            auto [nodes, place] = placeFor(textCase);
            nodes.push_back(label(textCase.widget, "", place));
        }
        for (const TextCase& title : sheet_.buttonTitles) {
            auto [nodes, place] = placeFor(title);
            nodes.push_back(key(title.widget, "", place, kBoardKey));
        }
    }

    // Changes the page's nodes, so it may run only once for each page. The backdrop goes in first,
    // below everything that was gathered.
    void writePage(const std::string& name, Page& page) {
        std::vector<Sketch>& nodes = page.scenery.nodes;
        nodes.insert(nodes.begin(), backdrop());
        if (name == sheet_.firstScene) {
            // Comes last, so that the board's keys lie over the nodes of a game that shares the
            // first scene.
            nodes.push_back(sketch::clickPanel(board_));
        } else if (!page.isScene) {
            nodes.push_back(key("btn_close", "Close", kCloseKey, kCloseKeySize));
        } else if (page.hasWayBack) {
            Sketch back = key("back", "Back", kCloseKey, kCloseKeySize).custom(leadingTo(sheet_.firstScene));
            nodes.push_back(sketch::layout("click_panel2", {back}).at({0, 0}));
        }
        files_.scene(name, nodes, page.scenery.timeline);
    }

    const RoomSheet& sheet_;
    const RoomNotes& notes_;
    SceneBuilder& files_;
    std::map<std::string, Page> pages_;
    std::vector<Sketch> board_;
    int places_ = 0;
    std::set<std::string> doors_;
    // Filled by addSteps and addGame, read by addEnding.
    std::vector<std::string> exitNeeds_;
};

}  // namespace

StandIn::StandIn(const RoomSheet& sheet) {
    Writer(sheet, files_).write();
    fs::create_directory(package_.path("res"));
    fs::create_directory_symlink(fs::path(builtPackagePath()) / "lobby", package_.path("lobby"));
    // A link, so that a file replaced through files() shows up in the package too. "res" must
    // exist before this.
    fs::create_directory_symlink(files_.path(), fs::path(package_.path("res")) / sheet.name);
}

void StandIn::copyTo(const std::string& folder) const {
    fs::create_directories(folder);
    // Without an option for symlinks, the copy follows them and holds real files, which outlast
    // the temporary folders.
    fs::copy(package_.path(), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// Offers what the rules are named after and what they combine, less what they make. If the rule
// "rope" combines "hook" into "grapple", the offer is hook and rope. Results are erased last,
// because a result can have a rule of its own.
std::vector<std::string> itemsOnOffer(const RoomSheet& sheet) {
    std::set<std::string> items = namedByRules(sheet, "combine");
    for (const JsonValue* rule : JsonValue::parse(sheet.items)->children()) items.insert(rule->getName());
    for (const std::string& result : namedByRules(sheet, "combineItem")) items.erase(result);
    return {items.begin(), items.end()};
}

std::string winMark(const std::string& game) {
    return "won_" + game;
}

}  // namespace vaultlark::standin
