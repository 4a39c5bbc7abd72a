// A room's sheet: all that sets one room apart from the next, as constant data. What follows from a rule
// (hint texts, the answer order, picture paths, the common texts) is derived, so a sheet names only what is
// off the rule.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

namespace vaultlark {

class MainScene;
class Node;

// The lists of a sheet live as long as the sheet, which must therefore be initialised in one pair of braces.
// Their entries hold plain literals: g++ 12 can't make a string view inside such a list at compile time.
template <class T>
using List = std::initializer_list<T>;

// Ids in order, with ranges: "1-18 18_1 19-30".
using IdList = std::string_view;
inline constexpr IdList kEveryStep = "*";
inline constexpr IdList kNoStep;

// One text in the five languages. A language that is left out keeps the derived text, if there is one.
struct Words {
    const char* en = nullptr;
    const char* zh = nullptr;
    const char* ja = nullptr;
    const char* ko = nullptr;
    const char* zhHant = nullptr;
};

// The text "info" + number.
struct StoryLine {
    int number;
    Words words;
};

struct KeyedText {
    const char* key;
    Words words;
};

// A designer's note on story lines, stored among the pictures and shown nowhere.
struct LineLabel {
    const char* lines;  // an IdList
    const char* label;
};

struct KeyedPicture {
    const char* key;
    const char* path;
};

// Step 7 has "img/hint_images/h_h7.jpg" for its hint and "img/hint_images/a_h7.jpg" for its answer.
struct HintPictures {
    IdList hints = kEveryStep;
    IdList answers = kEveryStep;
    std::string_view extension = ".jpg";
    // Added, or put in place of the derived ones: {"help_1", "img/ui/icon_tap.jpg"}.
    List<KeyedPicture> others = {};
};

// When `node` is shown, its `widget` gets a story line.
struct TextCase {
    const char* node;
    const char* widget;
    int line;
};

enum class Ink { White, Yellow };

struct DialogLine {
    int number;
    Ink ink = Ink::White;
};

// A dialog in mid-game that leads on to another scene.
struct Interlude {
    const char* node;
    List<DialogLine> lines;
    const char* nextScene;
    // The name of its text widget.
    const char* text = "end_dialog";
};

// What comes between the last line of the ending and the end scene.
enum class EndingForm {
    Cut,        // nothing
    Animated,   // "UI_End_anim", if the end node has it
    Captioned,  // the same, with the line "info8" as its caption
};

struct Ending {
    // Empty in a room that ends in a way of its own.
    std::string_view node = {};
    List<DialogLine> lines = {};
    EndingForm form = EndingForm::Captioned;
};

// A mini-game of the room, set up on it each time it opens. `game<Keypad, kLock>("s00_p01_2_lock")` makes
// one.
struct GameSlot {
    const char* name;
    // Gives what sets the game up at an opening, and keeps what the game remembers from one opening to the
    // next.
    std::function<void(Node&)> (*setUp)(MainScene& room, const char* name);
};

struct RoomSheet {
    // Also the class's name, the folder's name and the prefix of the room's settings.
    std::string_view name;
    List<StoryLine> story;
    // Without a table of its own, Korean reads English.
    bool hasKorean = true;
    // Without it, the Chinese table holds the traditional texts.
    bool hasSimplifiedChinese = true;
    // Unless named here, lines of the opening are "开场", those of the ending "结束" and the rest "过场".
    List<LineLabel> labels = {};
    // The oldest rooms have none at all.
    bool hasLabels = true;

    // The order of the hints, and of the answers.
    IdList steps;
    // The steps that have texts: " " beside a picture, else a neutral sentence.
    IdList stepsWithText = kEveryStep;
    // Wording of the room's own, for a hint ("hint_3"), an answer or a common text.
    List<KeyedText> texts = {};
    // Keys that the tables go without, such as "hint_text".
    List<const char*> omittedTexts = {};
    HintPictures pictures = {};

    // The item rules, as JSON.
    std::string_view items = "{}";
    std::string_view firstScene = "s00";
    // Adds "res/" + name to the search paths and reads the sprite sheets afresh.
    bool reloadsSpriteSheets = false;

    List<int> opening;
    List<TextCase> textCases = {};
    List<TextCase> buttonTitles = {};
    List<Interlude> interludes = {};
    Ending ending = {};
    List<GameSlot> games = {};
};

}  // namespace vaultlark
