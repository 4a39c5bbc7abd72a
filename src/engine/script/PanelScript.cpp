/*
 * Reads lists out of a script's JSON and changes that JSON in place. The reads rely on
 * objectForKey giving a value even for a missing key, so they need no null checks. Changes show up
 * in text(), which is how a run passes on the part of a script that is still to be done.
 */
#include "engine/script/PanelScript.h"

namespace vaultlark {

std::vector<std::string> PanelScript::list(std::string_view key) const {
    std::vector<std::string> texts;
    for (const JsonValue* element : json_->objectForKey(key)->children())
        texts.push_back(element->as_string());
    return texts;
}

const JsonValue& PanelScript::at(std::string_view key, std::size_t index) const {
    return *json_->objectForKey(key)->objectAt(index);
}

std::string PanelScript::textAt(std::string_view key, std::size_t index) const {
    // Without the check, an index beyond the end would give the text "null" instead of an empty
    // one.
    return index < count(key) ? at(key, index).as_string() : "";
}

// With three elements, index 7 gives 1. An empty list gives 0, which avoids a division by zero,
// but at() then still finds no element there.
std::size_t PanelScript::wrapped(std::string_view key, std::size_t index) const {
    const std::size_t length = count(key);
    return length == 0 ? 0 : index % length;
}

// A script that isn't an object, or a member that isn't a list, is replaced by an empty one first,
// and its old content is dropped.
void PanelScript::append(std::string_view key, const std::string& element) {
    if (json_->getType() != JsonValue::Type::Object) json_ = JsonValue::node(JsonValue::Type::Object);
    if (json_->objectForKey(key)->getType() != JsonValue::Type::Array) {
        json_->set(key, JsonValue::node(JsonValue::Type::Array));
    }
    member(key)->push(JsonValue::node(true, element));
}

// Every member of that name goes, so that a step that is done stays done.
void PanelScript::remove(std::string_view key) {
    while (JsonValue* found = member(key)) json_->pop(found);
}

}  // namespace vaultlark
