// The game's own JSON tree: room data, panel scripts and saves all pass through it.
// Any text yields a tree, and a level is only parsed when it is first read. Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/scene/Ref.h"

namespace vaultlark {

enum class _JSONType : std::int32_t { Unparsed, Null, Object, Array, Number, Boolean, String };

class JsonValue : public RefCounted {
public:
    using Type = _JSONType;
    using Children = std::vector<RefPtr<JsonValue>>;

    // An object or array that lies inside this many others in a text reads as null.
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kAtEnd = static_cast<std::size_t>(-1);

    // Each makes a new autoreleased node. An empty text parses to null.
    static JsonValue* parse(std::string_view text);
    static JsonValue* node(Type type);
    // A string holding exactly the text, or else the text to be parsed.
    static JsonValue* node(bool isString, std::string_view text);
    static JsonValue* NULLJSON();

    // Whether the text is one complete object or array.
    static bool isValidRoot(std::string_view text);

    // For `create<JsonValue>(value)`. A boolean made this way has the type `Number`.
    explicit JsonValue(Type type);
    explicit JsonValue(int value);
    explicit JsonValue(bool value);
    explicit JsonValue(const char*) = delete;

    Type getType() const;
    void setType(Type type);
    bool isNull() const { return getType() == Type::Null; }
    // The key of a member of an object.
    const std::string& getName() const;
    void setName(std::string_view name);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // A snapshot, so the body of `for (JsonValue* child : json->children())` may change the tree.
    Children children() const;
    // The array itself, which shallow copies share; none before the first child.
    const std::shared_ptr<Children>& getChildren() const;
    void setChildren(std::shared_ptr<Children> children);

    // A miss gives a new null node when `nullSafe` is set, and no node otherwise.
    JsonValue* objectAt(std::size_t index, bool nullSafe = true) const;
    JsonValue* firstObject(bool nullSafe = true) const;
    JsonValue* lastObject(bool nullSafe = true) const;
    JsonValue* objectForKey(std::string_view key, bool nullSafe = true) const;
    // Keys and indexes between slashes, such as "rooms/@2/name".
    JsonValue* objectForPath(std::string_view path, bool nullSafe = true);
    // One key for each level. Always null-safe.
    JsonValue* objectForKeyList(std::initializer_list<std::string_view> keys);
    template <class... Keys>
    JsonValue* objectForKeys(const Keys&... keys) {
        return objectForKeyList({keys...});
    }
    // An array of an object's keys; null for any other kind.
    JsonValue* allKeys() const;

    // "null" for a null node, and so for a null-safe miss; empty for an object or array.
    const std::string& as_string() const;
    // False only for "", "0", and "false" or "null" in any letter case.
    bool as_bool() const;
    // The number that the text begins with, held to the type's range; 1 for "true", else 0.
    int as_int() const;
    long as_long() const;
    long long as_longlong() const;
    float as_float() const;
    double as_double() const;
    long double as_longdouble() const;

    // In an object, the child replaces the member of the same name.
    void push(JsonValue* child, std::size_t index = kAtEnd);
    // Names the child, then pushes it.
    void set(std::string_view name, JsonValue* child);
    // What is popped lives until the end of the frame.
    JsonValue* pop(JsonValue* child);
    // The member of that name, or else the first child of that value; no node when there is neither.
    JsonValue* pop(std::string_view text);
    void clear();
    // A shallow copy shares its children with the source, later pushes and pops included.
    JsonValue* copy(bool deep) const;

    // Compact text. Levels that were never read come out as they were written.
    std::string str() const;
    std::string to_string(Type parentKind, bool topLevel) const;

private:
    void fetch() const;
    void read(std::string_view text) const;
    void readScalar(std::string_view text) const;
    void splitObject(std::string_view text) const;
    void splitArray(std::string_view text) const;
    JsonValue& appendChild() const;
    Children& allocChildren() const;
    void write(std::string& out, bool withName) const;
    void writeChildren(std::string& out, char open, char close) const;

    std::string name_;
    int depth_ = 0;
    // Reading a node parses it.
    mutable Type type_;
    mutable std::string value_;
    mutable std::string raw_;
    mutable std::shared_ptr<Children> children_;
};

}  // namespace vaultlark
