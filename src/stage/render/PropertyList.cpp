/*
 * Turns an XML property list into text held in two maps. PropertyList::load parses the whole file,
 * then forEachEntry walks the root dictionary and passes each pair to addEntry, which stores plain
 * values directly and walks a nested dictionary the same way. A false from any entry stops the
 * walk and travels back up to load, which drops the half-filled list.
 */
#include "stage/render/PropertyList.h"

#include <pugixml.hpp>

#include "stage/services/Files.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

bool isA(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

// False when the dictionary is not made of pairs of a key and a value.
template <class Visit>
bool forEachEntry(pugi::xml_node dictionary, Visit visit) {
    // Steps over two siblings at a time, from key to key. A key without a value after it fails the
    // whole dictionary.
    for (pugi::xml_node key = dictionary.first_child(); key; key = key.next_sibling().next_sibling()) {
        const pugi::xml_node value = key.next_sibling();
        if (!isA(key, "key") || !value || !visit(key.child_value(), value)) return false;
    }
    return true;
}

bool addValue(PropertyList::Values& values, const char* key, pugi::xml_node value) {
    const bool isTruth = isA(value, "true") || isA(value, "false");
    // A truth value is an empty element, so its name serves as the text: <true/> is stored as
    // "true", <real>1.5</real> as "1.5". A repeated key keeps the last value.
    values[key] = isTruth ? value.name() : value.child_value();
    return isTruth || isA(value, "string") || isA(value, "real") || isA(value, "integer");
}

bool addEntry(PropertyList& list, const char* key, pugi::xml_node value) {
    if (!isA(value, "dict")) return addValue(list.values, key, value);
    // The inner visitor is addValue, so a dictionary inside this one is refused.
    return forEachEntry(value, [&values = list.dictionaries[key]](const char* name, pugi::xml_node inner) {
        return addValue(values, name, inner);
    });
}

}  // namespace

std::optional<PropertyList> PropertyList::load(std::string_view file) {
    const std::optional<std::string> contents = files().read(file);
    if (!contents) return std::nullopt;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(contents->data(), contents->size(),
                                                               pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed) {
        logFault("{}: malformed XML at byte {}: {}", file, parsed.offset, parsed.description());
        return std::nullopt;
    }
    PropertyList list;
    const pugi::xml_node root = document.child("plist").child("dict");
    const auto add = [&list](const char* key, pugi::xml_node value) { return addEntry(list, key, value); };
    if (root && forEachEntry(root, add)) return list;
    logFault("{}: not a property list of one dictionary of keys and values", file);
    return std::nullopt;
}

}  // namespace vaultlark
