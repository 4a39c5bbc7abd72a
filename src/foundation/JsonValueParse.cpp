// How text becomes a `JsonValue`.
#include <algorithm>
#include <unordered_map>

#include "foundation/JsonText.h"
#include "foundation/JsonValue.h"

namespace vaultlark {
namespace {

constexpr auto kNone = std::string_view::npos;

// The first and last bytes go whatever they are, so a bare word loses its outer letters.
std::string unquote(std::string_view token) {
    if (token.size() < 2) return {};
    return toUTF8(token.substr(1, token.size() - 2));
}

// From `start` to the comma or, without one, to the closing bracket that the last byte is taken to be.
std::string_view itemText(std::string_view text, std::size_t start, std::size_t comma) {
    const std::size_t end = comma == kNone ? text.size() - 1 : comma;
    return start < end ? trimJsonBlanks(text.substr(start, end - start)) : std::string_view();
}

// What pushing each member in turn would leave, without a search for every one of them.
void keepLastOfEachName(JsonValue::Children& members) {
    std::unordered_map<std::string, const JsonValue*> last;
    for (const JsonValue* member : members) last[member->getName().c_str()] = member;
    if (last.size() == members.size()) return;
    std::erase_if(members,
                  [&](const JsonValue* member) { return last[member->getName().c_str()] != member; });
}

}  // namespace

JsonValue* JsonValue::parse(std::string_view text) {
    return text.empty() ? NULLJSON() : node(false, text);
}

JsonValue* JsonValue::node(bool isString, std::string_view text) {
    JsonValue* made = node(isString ? Type::String : Type::Unparsed);
    if (isString) {
        made->value_ = text;
    } else {
        made->raw_ = trimJsonBlanks(text);
    }
    return made;
}

bool JsonValue::isValidRoot(std::string_view text) {
    text = trimJsonBlanks(text);
    if (!text.starts_with('{') && !text.starts_with('[')) return false;
    return findAtTopLevel(text, text.front() == '{' ? '}' : ']', 1) == text.size() - 1;
}

void JsonValue::fetch() const {
    if (type_ == Type::Unparsed) read(std::exchange(raw_, {}));
}

void JsonValue::read(std::string_view text) const {
    const bool isObject = text.starts_with('{');
    if (!isObject && !text.starts_with('[')) return readScalar(text);
    // The bound keeps the stack safe wherever a tree is walked, and limits how often a byte is scanned.
    if (depth_ >= kMaxDepth) return readScalar("null");
    type_ = isObject ? Type::Object : Type::Array;
    isObject ? splitObject(text) : splitArray(text);
}

void JsonValue::readScalar(std::string_view text) const {
    if (equalsIgnoringCase(text, "true") || equalsIgnoringCase(text, "false")) {
        type_ = Type::Boolean;
    } else if (text.substr(0, 1).find_first_of(".-0123456789") != kNone) {
        type_ = Type::Number;
    } else {
        type_ = text == "null" ? Type::Null : Type::String;
    }
    value_ = type_ == Type::String ? unquote(text) : std::string(text);
}

void JsonValue::splitObject(std::string_view text) const {
    for (std::size_t start = 1; start < text.size();) {
        const std::size_t colon = findAtTopLevel(text, ':', start);
        if (colon == kNone) break;
        const std::size_t comma = findAtTopLevel(text, ',', colon);
        JsonValue& member = appendChild();
        member.name_ = unquote(trimJsonBlanks(text.substr(start, colon - start)));
        member.read(itemText(text, colon + 1, comma));
        if (comma == kNone) break;
        start = comma + 1;
    }
    if (children_) keepLastOfEachName(*children_);
}

void JsonValue::splitArray(std::string_view text) const {
    std::size_t start = 1;
    for (std::size_t comma; (comma = findAtTopLevel(text, ',', start)) != kNone; start = comma + 1) {
        appendChild().raw_ = itemText(text, start, comma);
    }
    const std::string_view last = itemText(text, start, kNone);
    if (!isJsonBlank(last)) appendChild().raw_ = last;
}

JsonValue& JsonValue::appendChild() const {
    JsonValue& child = *allocChildren().emplace_back(new JsonValue(Type::Unparsed));
    child.depth_ = depth_ + 1;
    return child;
}

}  // namespace vaultlark
