/*
 * Checks the shape of a JSON text, parses it, and hands out fields that pair a pointer into the
 * document with a readable path such as `children[2].size`. Readers test the value's kind and
 * range and throw a fault headed by that path. An object's members are taken out one by one, so
 * whatever remains after the reading code has run must be an unknown key. The fields point into a
 * document that is local to `parse`, so only the values read from them may outlive the call.
 */
#include "stage/loading/JsonField.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "stage/services/Files.h"

namespace vaultlark {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxNesting = 128;
constexpr std::size_t kMaxKeysInObject = 1000;
constexpr std::size_t kMaxFaultLength = 200;

// Copying and writing JSON values recurses, and finding a key takes linear time, so the shape of the text is
// bounded before it is parsed.
void checkShape(std::string_view text) {
    // One entry for each bracket still open, counting the colons directly inside it, which equal
    // the keys of an object. Brackets of the wrong kind pass here and are left to the parser.
    std::vector<std::size_t> keyCounts;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto fail = [&](std::string_view fault) {
            throw LoadError(
                fmt::format("line {}: {}", std::ranges::count(text.substr(0, i), '\n') + 1, fault));
        };
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" doesn't end the string.
            if (c == '\\') ++i;
        } else if (c == '{' || c == '[') {
            keyCounts.push_back(0);
            if (keyCounts.size() > kMaxNesting) fail("nested too deeply");
        } else if (keyCounts.empty()) {
            // Outside all brackets there is no entry to pop or count in, so a stray closing
            // bracket has to stop here.
            continue;
        } else if (c == '}' || c == ']') {
            keyCounts.pop_back();
        } else if (c == ':' && ++keyCounts.back() > kMaxKeysInObject) {
            fail("too many keys in one object");
        }
    }
}

Json parseJson(std::string_view text) {
    checkShape(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // The library's own error number, in brackets, means nothing to the author of the file.
        const std::string_view fault = error.what();
        // If there is no space, `find` returns npos, which wraps to 0 when 1 is added, and the
        // text is kept from its start.
        throw LoadError(std::string(fault.substr(fault.find(' ') + 1, kMaxFaultLength)));
    }
}

}  // namespace

JsonField::JsonField(const Json& value, std::string place) : value_(&value), place_(std::move(place)) {}

void JsonField::parse(std::string_view text, const std::function<void(const JsonField&)>& read) {
    const Json document = parseJson(text);
    read(JsonField(document, {}));
}

bool JsonField::isText() const {
    return value_->is_string();
}

bool JsonField::flag() const {
    if (!value_->is_boolean()) fail("expected true or false");
    return value_->get<bool>();
}

float JsonField::number(float least, float most) const {
    if (!value_->is_number()) fail("expected a number");
    const auto number = value_->get<double>();
    // Compared as a double, before narrowing, so 1e300 is refused rather than overflowing the
    // float.
    if (number < least || number > most) fail(fmt::format("expected a number from {} to {}", least, most));
    return static_cast<float>(number);
}

int JsonField::integer() const {
    // The double avoids overflow in `abs`. The range is symmetric, so -2147483648 is refused, and
    // so is 1.0, which the parser doesn't store as an integer.
    const bool fits = value_->is_number_integer() && std::abs(value_->get<double>()) <= INT32_MAX;
    if (!fits) fail("expected a whole number of at most 32 bits");
    return value_->get<int>();
}

std::string JsonField::text() const {
    if (!isText()) fail("expected a text");
    return value_->get<std::string>();
}

std::string JsonField::fileName() const {
    std::string name = text();
    if (name.starts_with('/') || !isSafeName(name)) fail("expected a relative file name without \"..\"");
    return name;
}

std::uint8_t JsonField::opacity() const {
    // The range check comes first, so the rounded value fits a byte: 127.5 gives 128, and 256 is a
    // fault.
    return static_cast<std::uint8_t>(std::lround(number(0, UINT8_MAX)));
}

Color JsonField::color() const {
    constexpr std::string_view kOpaqueForm = "#rrggbb";
    constexpr std::string_view kFullForm = "#rrggbbaa";
    std::string digits = text();
    if (digits.size() == kOpaqueForm.size()) digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // `from_chars` stops at the first character that isn't a hex digit, so reaching the end proves
    // that all eight are. "#ff8000" is completed to "#ff8000ff" and gives red 255, green 128, blue
    // 0 and alpha 255.
    const bool isColor = digits.size() == kFullForm.size() && digits[0] == '#' &&
                         std::from_chars(digits.data() + 1, end, rgba, 16).ptr == end;
    if (!isColor) fail(fmt::format(R"(expected a colour, "{}" or "{}")", kOpaqueForm, kFullForm));
    const auto byte = [rgba](int index) { return static_cast<std::uint8_t>(rgba >> (8 * index)); };
    return {byte(3), byte(2), byte(1), byte(0)};
}

Vec2 JsonField::point() const {
    const auto pair = items(2, 2);
    return {pair[0].number(), pair[1].number()};
}

Size JsonField::size() const {
    const auto pair = items(2, 2);
    return {pair[0].number(0), pair[1].number(0)};
}

std::string JsonField::objectText() const {
    if (!value_->is_object()) fail("expected an object");
    return value_->dump();
}

std::vector<JsonField> JsonField::items() const {
    if (!value_->is_array()) fail("expected a list");
    std::vector<JsonField> items;
    items.reserve(value_->size());
    for (const Json& item : *value_) {
        // The size before the push is the index of this item.
        items.push_back({item, place_ + '[' + std::to_string(items.size()) + ']'});
    }
    return items;
}

std::vector<JsonField> JsonField::items(std::size_t least, std::size_t most) const {
    // A value that isn't a list also falls through to the fault below, which names the expected
    // length.
    if (value_->is_array() && value_->size() >= least && value_->size() <= most) return items();
    fail(least == most ? fmt::format("expected a list of {} values", least)
                       : fmt::format("expected a list of {} to {} values", least, most));
}

std::vector<std::pair<std::string, JsonField>> JsonField::members() const {
    if (!value_->is_object()) fail("expected an object");
    std::vector<std::pair<std::string, JsonField>> members;
    members.reserve(value_->size());
    for (const auto& [key, value] : value_->get_ref<const Json::object_t&>()) {
        members.emplace_back(key, JsonField(value, place_.empty() ? key : place_ + '.' + key));
    }
    return members;
}

void JsonField::fail(std::string_view fault) const {
    // Cut to length, because a fault may quote text from the file.
    throw LoadError(
        fmt::format("{}: {}", place_.empty() ? "top level" : place_, fault.substr(0, kMaxFaultLength)));
}

// `rest_` is filled from `object_`, so `object_` must stay declared first in the class. A value
// that isn't an object fails here.
JsonObject::JsonObject(JsonField object) : object_(std::move(object)), rest_(object_.members()) {}

std::optional<JsonField> JsonObject::take(std::string_view key) {
    for (auto member = rest_.begin(); member != rest_.end(); ++member) {
        if (member->first != key) continue;
        // Moved out before the erase, which destroys the member and invalidates the iterator.
        JsonField field = std::move(member->second);
        rest_.erase(member);
        return field;
    }
    return std::nullopt;
}

JsonField JsonObject::require(std::string_view key) {
    auto field = take(key);
    if (!field) object_.fail(fmt::format("\"{}\" is missing", key));
    // `fail` doesn't return, so there is a field to move from here.
    return std::move(*field);
}

std::vector<JsonField> JsonObject::takeItems(std::string_view key) {
    const auto list = take(key);
    return list ? list->items() : std::vector<JsonField>();
}

void JsonObject::rejectRest() const {
    // Call it after the last `take`. It reports the first leftover key in file order.
    if (!rest_.empty()) rest_.front().second.fail("unknown key");
}

}  // namespace vaultlark
