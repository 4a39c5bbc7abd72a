// Reads the keys of a panel script. A lock's configuration and an item's rules are written the same way.
// A key that is missing, or of an unexpected kind, reads as empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/JsonValue.h"

namespace vaultlark {

class PanelScript {
public:
    explicit PanelScript(JsonValue* json) : json_(json) {}
    explicit PanelScript(const std::string& text) : json_(JsonValue::parse(text)) {}

    // None when the key is missing.
    JsonValue* member(std::string_view key) const { return json_->objectForKey(key, false); }
    bool has(std::string_view key) const { return member(key) != nullptr; }
    bool flag(std::string_view key) const { return json_->objectForKey(key)->as_bool(); }

    // Keys whose value is a list

    std::size_t count(std::string_view key) const { return json_->objectForKey(key)->size(); }
    std::vector<std::string> list(std::string_view key) const;
    // "null" when there is no first element.
    std::string first(std::string_view key) const { return at(key, 0).as_string(); }
    // A null value beyond the list's end.
    const JsonValue& at(std::string_view key, std::size_t index) const;
    // Empty beyond the list's end.
    std::string textAt(std::string_view key, std::size_t index) const;
    // The index of a list that repeats as often as needed.
    std::size_t wrapped(std::string_view key, std::size_t index) const;

    void append(std::string_view key, const std::string& element);
    void remove(std::string_view key);
    std::string text() const { return json_->str(); }

private:
    RefPtr<JsonValue> json_;
};

}  // namespace vaultlark
