// The input is a text for `JsonValue`, which reads anything and can save any text without a zero byte.
#include "foundation/JsonValue.h"
#include "fuzz/Fuzzing.h"

namespace vaultlark {
namespace {

void readAll(JsonValue& value) {
    value.as_bool();
    value.as_int();
    value.as_longlong();
    value.as_float();
    value.as_longdouble();
    value.allKeys();
    for (JsonValue* child : value.children()) {
        value.objectForKey(child->getName());
        readAll(*child);
    }
}

void saveAndRestore(std::string_view text) {
    JsonValue* saved = JsonValue::node(JsonValue::Type::Object);
    // The text serves as key and as value at once, so both ways of writing it must survive the
    // parser.
    saved->set(text, JsonValue::node(true, text));
    const JsonValue* restored = JsonValue::parse(saved->str());
    require(restored->size() == 1 && restored->firstObject()->getName() == text, "a saved key comes back");
    require(restored->firstObject()->as_string() == text, "a saved text comes back");
}

}  // namespace

void fuzz(std::string_view input) {
    JsonValue::isValidRoot(input);
    JsonValue* tree = JsonValue::parse(input);
    tree->copy(true)->str();
    readAll(*tree);
    tree->objectForPath(tree->lastObject()->as_string());
    require(tree->copy(true)->str() == tree->str(), "a copy is written like its source");
    tree->pop(tree->firstObject()->as_string());
    // The text is cut at its first zero byte, so "ab\0c" is tried as "ab". Without one, `find`
    // gives npos and `substr` keeps the whole input.
    saveAndRestore(input.substr(0, input.find('\0')));
    // Must stay last, since the raw pointers above are not to be used once the pool is drained.
    drainAutoreleasePool();
}

}  // namespace vaultlark
