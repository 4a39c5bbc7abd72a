/*
 * Derives the engine's JSON texts from a room's sheet. Id lists are expanded into steps, and steps
 * into keys such as "hint_3", which tie together the texts, the pictures and the two orders.
 * Tables are built in layers, from derived entries to the sheet's own, so a later layer replaces
 * an earlier one under the same key. The picture table also steers the wording, since a step with
 * a picture gets a blank text instead of the neutral sentence.
 */
#include "rooms/common/RoomData.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "foundation/JsonValue.h"
#include "rooms/common/CommonTexts.h"

namespace vaultlark {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;
using Wording = const char* Words::*;

// The wording is a pointer to a member of Words, so one builder can fill the table of any
// language.
struct LanguageTable {
    std::string_view code;
    Wording wording;
};

constexpr LanguageTable kLanguageTables[] = {
    {"1", &Words::zh}, {"0", &Words::en}, {"9", &Words::ja}, {"8", &Words::ko}, {"19", &Words::zhHant}};

constexpr std::string_view kHintPrefix = "hint_";
constexpr std::string_view kAnswerPrefix = "answer_";
constexpr std::string_view kTextBesidePicture = " ";

// Reading stops at the first character that is no digit, so "19-30" gives 19. Text that does not
// begin with a number gives 0.
int numberOf(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// "*" stands for all the steps of the sheet, while an empty list gives none.
std::vector<std::string> stepsOf(const RoomSheet& sheet, IdList ids) {
    return expandIds(ids == kEveryStep ? sheet.steps : ids);
}

JsonValue* toJson(const Table& table) {
    JsonValue* object = JsonValue::node(JsonValue::Type::Object);
    for (const auto& [key, text] : table) object->set(key, JsonValue::node(true, text));
    return object;
}

// With the prefix "hint_", the steps "1-2 2_1" give "hint_1", "hint_2" and "hint_2_1", in the
// sheet's order.
std::string orderOf(const RoomSheet& sheet, std::string_view prefix) {
    JsonValue* order = JsonValue::node(JsonValue::Type::Array);
    for (const std::string& step : expandIds(sheet.steps)) {
        order->push(JsonValue::node(true, std::string(prefix) + step));
    }
    return order->str();
}

Table picturesOf(const RoomSheet& sheet) {
    Table pictures{{"help_1", "img/ui/icon_tap.png"},
                   {"help_2", "img/ui/icon_2tap.png"},
                   {"help_3", "img/ui/icon_hint.png"}};
    const auto add = [&](IdList steps, std::string_view prefix, char letter) {
        for (const std::string& step : stepsOf(sheet, steps)) {
            pictures[std::string(prefix) + step] =
                fmt::format("img/hint_images/{}_h{}{}", letter, step, sheet.pictures.extension);
        }
    };
    add(sheet.pictures.hints, kHintPrefix, 'h');
    add(sheet.pictures.answers, kAnswerPrefix, 'a');
    // The sheet's own pictures come last, so that they replace derived paths under the same key.
    for (const auto& [key, path] : sheet.pictures.others) pictures[key] = path;
    return pictures;
}

// Each pass overrides the one before: all story lines start with the general label, then come the
// ending, the opening and the sheet's own labels. A line in both the ending and the opening thus
// keeps the opening's label. Numbers that are not in the story get no entry.
Table labelsOf(const RoomSheet& sheet) {
    Table labels;
    const auto relabel = [&](int line, std::string_view label) {
        if (const auto entry = labels.find(storyKey(line)); entry != labels.end()) entry->second = label;
    };
    for (const StoryLine& line : sheet.story) labels[storyKey(line.number)] = "过场";
    for (const DialogLine& line : sheet.ending.lines) relabel(line.number, "结束");
    for (const int line : sheet.opening) relabel(line, "开场");
    for (const auto& [lines, label] : sheet.labels) {
        for (const std::string& line : expandIds(lines)) relabel(numberOf(line), label);
    }
    return labels;
}

Table textsOf(const RoomSheet& sheet, const Table& pictures, Wording wording) {
    Table texts;
    const auto put = [&](std::string_view key, const Words& words) {
        // A language without wording is skipped, which leaves an earlier text under that key in
        // place.
        if (words.*wording) texts[std::string(key)] = words.*wording;
    };
    for (const std::string& step : stepsOf(sheet, sheet.stepsWithText)) {
        for (const std::string_view prefix : {kHintPrefix, kAnswerPrefix}) {
            const std::string key = std::string(prefix) + step;
            texts[key] = pictures.contains(key) ? kTextBesidePicture : neutralHint().*wording;
        }
    }
    for (const auto& [key, words] : commonTexts()) put(key, words);
    for (const auto& [number, words] : sheet.story) put(storyKey(number), words);
    for (const auto& [key, words] : sheet.texts) put(key, words);
    // Erasing comes last, so an omitted key is gone even if the common texts or the sheet supplied
    // it.
    for (const char* key : sheet.omittedTexts) texts.erase(key);
    return texts;
}

}  // namespace

// For "1-3 3_1", the first word is a range and gives 1, 2 and 3; the second has no dash and is
// taken as it stands. A range whose end is below its start gives nothing, and doubled spaces are
// passed over.
std::vector<std::string> expandIds(IdList ids) {
    std::vector<std::string> expanded;
    while (!ids.empty()) {
        const std::string_view word = ids.substr(0, ids.find(' '));
        // The last word has no space after it, so its size plus one would exceed what is left;
        // remove_prefix must not be given more than that.
        ids.remove_prefix(std::min(word.size() + 1, ids.size()));
        if (const std::size_t dash = word.find('-'); dash != std::string_view::npos) {
            const int last = numberOf(word.substr(dash + 1));
            for (int id = numberOf(word); id <= last; ++id) expanded.push_back(std::to_string(id));
        } else if (!word.empty()) {
            expanded.emplace_back(word);
        }
    }
    return expanded;
}

std::string storyKey(int number) {
    return fmt::format("info{}", number);
}

std::string localStringsOf(const RoomSheet& sheet) {
    const Table pictures = picturesOf(sheet);
    JsonValue* tables = JsonValue::node(JsonValue::Type::Object);
    for (const auto& [code, wording] : kLanguageTables) {
        if (wording == &Words::ko && !sheet.hasKorean) continue;
        // The table keeps its own code "1" and is filled from the traditional wording instead.
        const bool borrows = wording == &Words::zh && !sheet.hasSimplifiedChinese;
        tables->set(code, toJson(textsOf(sheet, pictures, borrows ? &Words::zhHant : wording)));
    }
    return tables->str();
}

std::string hintOrderOf(const RoomSheet& sheet) {
    return orderOf(sheet, kHintPrefix);
}

std::string answerOrderOf(const RoomSheet& sheet) {
    return orderOf(sheet, kAnswerPrefix);
}

std::string hintPicturesOf(const RoomSheet& sheet) {
    Table entries = picturesOf(sheet);
    // merge keeps entries that are already there, so a picture stored under a story key would win
    // over its label.
    if (sheet.hasLabels) entries.merge(labelsOf(sheet));
    return toJson(entries)->str();
}

std::string startInfosOf(const RoomSheet& sheet) {
    JsonValue* lines = JsonValue::node(JsonValue::Type::Array);
    for (const int line : sheet.opening) lines->push(create<JsonValue>(line));
    return lines->str();
}

std::string dialogListOf(List<DialogLine> lines) {
    JsonValue* pairs = JsonValue::node(JsonValue::Type::Array);
    for (const auto& [number, ink] : lines) {
        pairs->push(JsonValue::parse(fmt::format("[{},{:d}]", number, ink == Ink::Yellow)));
    }
    return pairs->str();
}

}  // namespace vaultlark
