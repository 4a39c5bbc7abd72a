/*
 * Keeps one parsed JSON table of texts for the process and looks keys up in it, first by language
 * number and then by key. Each init replaces the whole table, so texts of the previous owner are
 * gone.
 */
#include "engine/LocalStringsManager.h"

#include "foundation/JsonValue.h"
#include "stage/services/Device.h"

namespace vaultlark {

LocalStringsManager::LocalStringsManager() {
    // getString uses the table without a null check, so there must be one from the start.
    init("{}");
}

LocalStringsManager::~LocalStringsManager() = default;

LocalStringsManager* LocalStringsManager::getInstance() {
    static LocalStringsManager instance;
    return &instance;
}

void LocalStringsManager::init(const std::string& text) {
    table_ = JsonValue::parse(text);
}

std::string LocalStringsManager::getString(const std::string& key) const {
    const JsonValue* texts = table_->objectForKey(std::to_string(static_cast<int>(currentLanguage())), false);
    if (!texts) texts = table_->objectForKey("0");
    const JsonValue* text = texts->objectForKey(key, false);
    return text ? text->as_string() : "";
}

std::string localText(const std::string& key) {
    return LocalStringsManager::getInstance()->getString(key);
}

// Number 7 reads the key "info7".
std::string infoText(int number) {
    return localText("info" + std::to_string(number));
}

}  // namespace vaultlark
