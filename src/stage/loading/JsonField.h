// Strict reading of JSON files. Every value knows its place in the file, which a fault names.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stage/scene/Geometry.h"

namespace vaultlark {

// Never leaves the loader, which logs it.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words that a value may be, each with its meaning.
template <class T>
using Choice = std::pair<std::string_view, T>;

// Each reader throws a `LoadError` when the value is not of its kind.
class JsonField {
public:
    // No number in a file is larger, so sums and products of them stay finite.
    static constexpr float kLargest = 1e6F;

    // Parses the text and hands over its top value, which only lives during the call.
    static void parse(std::string_view text, const std::function<void(const JsonField&)>& read);

    bool isText() const;
    bool flag() const;
    float number(float least = -kLargest, float most = kLargest) const;
    int integer() const;
    std::string text() const;
    // Relative, and without a parent step.
    std::string fileName() const;
    std::uint8_t opacity() const;
    Color color() const;
    Vec2 point() const;
    Size size() const;
    // An object, as compact JSON text in its key order.
    std::string objectText() const;
    std::vector<JsonField> items() const;
    std::vector<JsonField> items(std::size_t least, std::size_t most) const;
    std::vector<std::pair<std::string, JsonField>> members() const;

    template <class T, std::size_t N>
    T oneOf(const Choice<T> (&choices)[N]) const {
        const std::string word = text();
        for (const auto& [name, meaning] : choices) {
            if (name == word) return meaning;
        }
        fail("unknown value \"" + word + "\"");
    }

    [[noreturn]] void fail(std::string_view fault) const;

private:
    JsonField(const nlohmann::ordered_json& value, std::string place);

    const nlohmann::ordered_json* value_;
    std::string place_;
};

// The members of an object. Each is taken once; what is left in the end is unknown.
class JsonObject {
public:
    explicit JsonObject(JsonField object);

    std::optional<JsonField> take(std::string_view key);
    JsonField require(std::string_view key);
    // The items of an optional list.
    std::vector<JsonField> takeItems(std::string_view key);

    // Reads an optional member with a function or a reader of `JsonField`.
    template <class T, class Reader>
    T take(std::string_view key, Reader reader, T fallback) {
        const auto field = take(key);
        return field ? T(std::invoke(reader, *field)) : fallback;
    }

    void rejectRest() const;

private:
    JsonField object_;
    std::vector<std::pair<std::string, JsonField>> rest_;
};

}  // namespace vaultlark
