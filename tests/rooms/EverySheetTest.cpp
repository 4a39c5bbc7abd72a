// Checks that each room's texts, hints, pictures and item rules agree, but for the gaps that its notes name.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "foundation/JsonValue.h"
#include "lobby/RoomRegistry.h"
#include "rooms/common/CommonTexts.h"
#include "rooms/common/RoomData.h"
#include "support/standin/RoomNotes.h"

namespace vaultlark {
namespace {

// Passing false makes a missing key give a plain null. The lookups in this file without it are
// dereferenced at once, so they count on getting an object even for a missing key.
bool has(const JsonValue* object, std::string_view key) {
    return object->objectForKey(key, false) != nullptr;
}

// Turns one sheet into the JSON that the game would derive from it and collects every disagreement
// as "subject complaint". The gaps are a set, so a complaint that recurs in several tables without
// naming them is kept once. The sheet is held by reference and must outlive the audit.
class Audit {
public:
    explicit Audit(const RoomSheet& sheet)
        : sheet_(sheet),
          tables_(JsonValue::parse(localStringsOf(sheet))),
          pictures_(JsonValue::parse(hintPicturesOf(sheet))),
          rules_(JsonValue::parse(sheet.items)) {}

    std::set<std::string> gaps() {
        // Has to come first: it fills ids_, against which the texts, pictures and rules are then
        // compared. Run later, it would leave every hint and answer looking like one that is in no
        // order.
        checkOrders();
        for (const JsonValue* table : tables_->children()) {
            checkStory(*table);
            checkTexts(*table);
        }
        checkStrays(*pictures_);
        if (!JsonValue::isValidRoot(sheet_.items)) note("items", "are not JSON");
        for (JsonValue* rule : rules_->children()) checkRule(*rule);
        return gaps_;
    }

private:
    void note(std::string_view subject, std::string_view complaint) {
        gaps_.insert(fmt::format("{} {}", subject, complaint));
    }

    // Walks the hint order and then the answer order. A failed insert means that the id was
    // already there, and the walk goes on so that later gaps are still found. Only answers must
    // have a picture; a hint may go without.
    void checkOrders() {
        for (const std::string& order : {hintOrderOf(sheet_), answerOrderOf(sheet_)}) {
            for (const JsonValue* element : JsonValue::parse(order)->children()) {
                const std::string& id = element->as_string();
                if (!ids_.insert(id).second) note(id, "is offered twice");
                if (id.starts_with("answer_") && !has(pictures_, id)) note(id, "has no picture");
            }
        }
    }

    // Gathers the number of each line that the sheet uses in any role. As a set it merges repeats,
    // so a line that is both in the story and in the ending is checked once per table.
    std::set<int> storyLines() const {
        std::set<int> lines(sheet_.opening);
        // The opening dialog always begins with this one.
        lines.insert(1);
        for (const StoryLine& line : sheet_.story) lines.insert(line.number);
        for (const TextCase& textCase : sheet_.textCases) lines.insert(textCase.line);
        for (const TextCase& title : sheet_.buttonTitles) lines.insert(title.line);
        for (const DialogLine& line : sheet_.ending.lines) lines.insert(line.number);
        for (const Interlude& interlude : sheet_.interludes) {
            for (const DialogLine& line : interlude.lines) lines.insert(line.number);
        }
        return lines;
    }

    // A line counts as blank if it is absent, empty or made of spaces alone. Table "0" holds the
    // English texts, and any other table that repeats its text word for word is taken as
    // untranslated.
    void checkStory(const JsonValue& table) {
        for (const int line : storyLines()) {
            const std::string key = storyKey(line);
            const std::string& text = table.objectForKey(key)->as_string();
            // The key is looked up as well because the text of a missing entry reads "null", which
            // by itself would pass as filled.
            if (!has(&table, key) || text.find_first_not_of(' ') == std::string::npos) {
                note(key, "is blank in table " + table.getName());
            } else if (table.getName() != "0" && text == tables_->objectForKeys("0", key)->as_string()) {
                note(key, "is not translated");
            }
        }
    }

    // Asks only that each text exists. A text of one space passes here, since that is what an
    // answer without words gets.
    void checkTexts(const JsonValue& table) {
        for (const std::string& id : ids_) {
            if (!has(&table, id)) note(id, "has no text");
        }
        for (const KeyedText& common : commonTexts()) {
            if (!has(&table, common.key)) note(common.key, "has no text");
        }
        checkStrays(table);
    }

    void checkStrays(const JsonValue& object) {
        for (const JsonValue* entry : object.children()) {
            const std::string& key = entry->getName();
            // "hint_text" shares the prefix of the hint ids but is a text of its own, so it must
            // not be looked for in the orders.
            const bool isId = key.starts_with("answer_") || (key.starts_with("hint_") && key != "hint_text");
            if (isId && !ids_.contains(key)) note(key, "is in no order");
        }
    }

    // Checks one item's rule: its name, its hints and, if it combines, that its partner's rule
    // says the same from the other side.
    void checkRule(JsonValue& rule) {
        const std::string& item = rule.getName();
        if (!item.ends_with("_i.png")) note(item, "is no item name");
        for (const JsonValue* id : rule.objectForKey("hints")->children()) {
            if (!ids_.contains(id->as_string())) note(id->as_string(), "is in no order");
        }
        if (!has(&rule, "combine")) return;
        // A partner without a rule of its own is not treated apart: its "combine" then cannot
        // equal this item's name, so the pair is noted as differing.
        JsonValue* partner = rules_->objectForKey(rule.objectForPath("combine/@0")->as_string());
        const auto agreeOn = [&](std::string_view path) {
            return rule.objectForPath(path)->as_string() == partner->objectForPath(path)->as_string();
        };
        if (rule.objectForKey("combineItem")->empty()) note(item, "combines into nothing");
        // Both rules must name each other, the same resulting item and the same first two hints. A
        // value that neither of them has compares as equal, so rules with a single hint can agree.
        if (partner->objectForPath("combine/@0")->as_string() != item ||
            !std::ranges::all_of(std::initializer_list<const char*>{"combineItem/@0", "hints/@0", "hints/@1"},
                                 agreeOn)) {
            note(item, "combines differently from its partner");
        }
    }

    const RoomSheet& sheet_;
    RefPtr<JsonValue> tables_;
    RefPtr<JsonValue> pictures_;
    RefPtr<JsonValue> rules_;
    std::set<std::string> ids_;
    std::set<std::string> gaps_;
};

// The match is exact in both directions: a new gap fails the test, and so does a noted gap that no
// longer occurs, which keeps the notes up to date.
TEST(EverySheet, AgreesWithItself) {
    for (const RoomClass& room : RoomRegistry::all()) {
        EXPECT_THAT(Audit(*room.sheet).gaps(),
                    testing::UnorderedElementsAreArray(standin::notesOn(room.name).gaps))
            << room.name;
        // Compares addresses. Of two entries with one name, find can return only one, so the other
        // fails here.
        EXPECT_EQ(RoomRegistry::find(room.name), &room) << room.name << " is registered twice";
        drainAutoreleasePool();
    }
}

// Proves that the audit can fail. Steps "1-2 2" offer number 2 twice; pictures "2-3" miss answer_1
// and add answer_3; the Japanese text repeats the English one and the Korean one is absent. The
// rule names hint_9, no result and a partner without a rule.
TEST(EverySheet, WouldBeCaughtOutByTheAudit) {
    static constexpr RoomSheet kCareless{
        .name = "Careless",
        .story = {{1, {.en = "Hello", .zh = "你好", .ja = "Hello", .zhHant = "你好"}}},
        .steps = "1-2 2",
        .stepsWithText = "1-2",
        .pictures = {.answers = "2-3"},
        .items = R"({"a_i.png":{"combine":["b_i.png"],"hints":["hint_9"]}})",
        .opening = {1},
    };
    EXPECT_THAT(Audit(kCareless).gaps(),
                testing::UnorderedElementsAre("info1 is blank in table 8", "info1 is not translated",
                                              "hint_2 is offered twice", "answer_2 is offered twice",
                                              "answer_1 has no picture", "answer_3 is in no order",
                                              "hint_9 is in no order", "a_i.png combines into nothing",
                                              "a_i.png combines differently from its partner"));
}

}  // namespace
}  // namespace vaultlark
