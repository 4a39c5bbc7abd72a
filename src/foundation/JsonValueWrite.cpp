// How a `JsonValue` becomes text. Saved games are stored in this form.
#include "foundation/JsonText.h"
#include "foundation/JsonValue.h"

namespace vaultlark {
namespace {

void writeEscaped(std::string& out, std::string_view text) {
    for (const char byte : text) {
        if (byte == '"' || byte == '\\') out += '\\';
        out += byte;
    }
}

void writeQuoted(std::string& out, std::string_view text) {
    out += '"';
    writeEscaped(out, toUnicode(text));
    out += '"';
}

}  // namespace

std::string JsonValue::str() const {
    return to_string(type_ == Type::Array ? Type::Array : Type::Object, true);
}

std::string JsonValue::to_string(Type parentKind, bool topLevel) const {
    std::string out;
    write(out, parentKind == Type::Object && !topLevel);
    return out;
}

void JsonValue::write(std::string& out, bool withName) const {
    if (withName) {
        writeQuoted(out, name_);
        out += ':';
    }
    switch (type_) {
        case Type::Unparsed: out += raw_; break;
        case Type::Null: out += "null"; break;
        case Type::Object: writeChildren(out, '{', '}'); break;
        case Type::Array: writeChildren(out, '[', ']'); break;
        case Type::Number: writeEscaped(out, value_); break;
        case Type::Boolean: out += value_; break;
        case Type::String: writeQuoted(out, value_); break;
    }
}

void JsonValue::writeChildren(std::string& out, char open, char close) const {
    out += open;
    const std::size_t start = out.size();
    for (std::size_t i = 0; children_ && i < children_->size(); ++i) {
        const std::size_t before = out.size();
        (*children_)[i]->write(out, type_ == Type::Object);
        if (out.size() > before) out += ',';
    }
    if (out.size() > start) out.pop_back();
    out += close;
}

}  // namespace vaultlark
