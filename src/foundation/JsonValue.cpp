// Reading and editing a `JsonValue` tree.
#include "foundation/JsonValue.h"

#include <algorithm>
#include <charconv>

#include "foundation/JsonText.h"
#include "foundation/StringToNumber.h"

namespace vaultlark {
namespace {

// A null-safe miss is a new null node, so calls can be chained on it and editing it affects no
// other lookup.
JsonValue* miss(bool nullSafe) {
    return nullSafe ? JsonValue::NULLJSON() : nullptr;
}

JsonValue* followStep(const JsonValue& from, std::string_view step) {
    if (!needAt(step)) return from.objectForKey(step, false);
    // Stays out of range when the digits overflow.
    std::size_t index = JsonValue::kAtEnd;
    std::from_chars(step.data() + 1, step.data() + step.size(), index);
    return from.objectAt(index, false);
}

}  // namespace

JsonValue::JsonValue(Type type) : type_(type), value_(type == Type::Null ? "null" : "") {}
JsonValue::JsonValue(int value) : type_(Type::Number), value_(std::to_string(value)) {}
// Booleans have the type Number too, so only the text tells them from numbers.
JsonValue::JsonValue(bool value) : type_(Type::Number), value_(value ? "true" : "false") {}

JsonValue* JsonValue::node(Type type) {
    return create<JsonValue>(type);
}

JsonValue* JsonValue::NULLJSON() {
    return node(Type::Null);
}

JsonValue::Type JsonValue::getType() const {
    fetch();
    return type_;
}

void JsonValue::setType(Type type) {
    fetch();
    type_ = type;
}

const std::string& JsonValue::getName() const {
    fetch();
    return name_;
}

void JsonValue::setName(std::string_view name) {
    fetch();
    name_ = name;
}

const std::shared_ptr<JsonValue::Children>& JsonValue::getChildren() const {
    fetch();
    return children_;
}

// The list itself is shared: nodes given the same one see each other's additions and removals.
void JsonValue::setChildren(std::shared_ptr<Children> children) {
    children_ = std::move(children);
}

JsonValue::Children& JsonValue::allocChildren() const {
    if (!children_) children_ = std::make_shared<Children>();
    return *children_;
}

std::size_t JsonValue::size() const {
    // Going through getChildren() makes sure that fetch() has run, which objectAt() relies on when
    // it then reads children_ directly.
    return getChildren() ? children_->size() : 0;
}

// Gives a copy of the list, so a caller can add or remove children while looping over it. The
// nodes in it are the same ones.
JsonValue::Children JsonValue::children() const {
    return getChildren() ? *children_ : Children();
}

JsonValue* JsonValue::objectAt(std::size_t index, bool nullSafe) const {
    return index < size() ? (*children_)[index].get() : miss(nullSafe);
}

JsonValue* JsonValue::firstObject(bool nullSafe) const {
    return objectAt(0, nullSafe);
}

JsonValue* JsonValue::lastObject(bool nullSafe) const {
    return empty() ? miss(nullSafe) : children_->back().get();
}

JsonValue* JsonValue::objectForKey(std::string_view key, bool nullSafe) const {
    if (empty()) return miss(nullSafe);
    // Keys only count up to their first zero byte.
    key = key.substr(0, key.find('\0'));
    // The first match wins. Going through c_str() cuts the child's name at a zero byte as well.
    for (JsonValue* child : *children_) {
        if (key == child->getName().c_str()) return child;
    }
    return miss(nullSafe);
}

JsonValue* JsonValue::objectForPath(std::string_view path, bool nullSafe) {
    fetch();
    JsonValue* found = this;
    // "list/@1" looks up "list" and then its second child. Empty steps are skipped, so "a//b"
    // equals "a/b" and an empty path gives this node. The lookup stops at the first miss.
    for (std::size_t start = 0; found && start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) found = followStep(*found, path.substr(start, end - start));
        start = end + 1;
    }
    return found ? found : miss(nullSafe);
}

JsonValue* JsonValue::objectForKeyList(std::initializer_list<std::string_view> keys) {
    JsonValue* found = this;
    for (const std::string_view key : keys) found = found->objectForKey(key);
    return found;
}

JsonValue* JsonValue::allKeys() const {
    // Anything but an object gives a null node; an object without members gives an empty array.
    if (getType() != Type::Object) return NULLJSON();
    JsonValue* keys = node(Type::Array);
    for (const JsonValue* member : children()) keys->push(node(true, member->getName()));
    return keys;
}

const std::string& JsonValue::as_string() const {
    fetch();
    return value_;
}

// The value is kept as text and converted on each call, here and in the readers below.
bool JsonValue::as_bool() const {
    return StringToNumber::toNumber<bool>(as_string());
}
int JsonValue::as_int() const {
    return StringToNumber::toNumber<int>(as_string());
}
long JsonValue::as_long() const {
    return StringToNumber::toNumber<long>(as_string());
}
long long JsonValue::as_longlong() const {
    return StringToNumber::toNumber<long long>(as_string());
}
float JsonValue::as_float() const {
    return StringToNumber::toNumber<float>(as_string());
}
double JsonValue::as_double() const {
    return StringToNumber::toNumber<double>(as_string());
}
long double JsonValue::as_longdouble() const {
    return StringToNumber::toNumber<long double>(as_string());
}

void JsonValue::push(JsonValue* child, std::size_t index) {
    if (!child) return;
    // Keeps names unique in an object. The old member goes first because the index is clamped
    // afterwards: replacing one of three members at index 3 leaves two, and the new one lands at
    // 2.
    if (getType() == Type::Object) pop(objectForKey(child->getName(), false));
    Children& children = allocChildren();
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size())), child);
}

void JsonValue::set(std::string_view name, JsonValue* child) {
    if (!child) return;
    // The name must be set before the push, which uses it to find the member to replace.
    child->setName(name);
    push(child);
}

JsonValue* JsonValue::pop(JsonValue* child) {
    if (!child || empty()) return child;
    // Comes before the erasing, since the list may hold the last reference to the node that is
    // returned.
    autorelease(child);
    // Compares addresses, not contents. A node that isn't a child is returned all the same.
    const auto found = std::ranges::find(*children_, child, &RefPtr<JsonValue>::get);
    if (found != children_->end()) children_->erase(found);
    return child;
}

// A member's name takes precedence over a child's value. In ["a","b"], "b" matches no name and
// removes the second child by value. At most one child goes.
JsonValue* JsonValue::pop(std::string_view text) {
    if (empty()) return nullptr;
    if (JsonValue* member = objectForKey(text, false)) return pop(member);
    for (JsonValue* child : *children_) {
        // The loop must end here, because the removal invalidates its iterators.
        if (child->as_string() == text) return pop(child);
    }
    return nullptr;
}

void JsonValue::clear() {
    // Empties the list in place, so shallow copies that share it lose their children too.
    if (getChildren()) children_->clear();
}

JsonValue* JsonValue::copy(bool deep) const {
    JsonValue* twin = node(getType());
    twin->name_ = name_;
    twin->value_ = value_;
    if (!deep) {
        // Later additions to either node show up in both. If there is no list yet, nothing is
        // shared, and each node makes its own on its first push.
        twin->children_ = children_;
        return twin;
    }
    for (const JsonValue* child : children()) twin->allocChildren().emplace_back(child->copy(true));
    return twin;
}

}  // namespace vaultlark
