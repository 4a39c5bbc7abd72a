// The one table of localized texts. Whoever owns the screen, the lobby or a room, installs its own.
#pragma once

#include <string>

#include "stage/scene/Ref.h"

namespace vaultlark {

class JsonValue;

class LocalStringsManager {
public:
    static LocalStringsManager* getInstance();

    // Replaces the table by a JSON object from language number to {key: text}.
    void init(const std::string& text);
    // The text in the current language; empty when the key is absent. A language without a table reads the
    // English one, but a single missing key doesn't.
    std::string getString(const std::string& key) const;

private:
    LocalStringsManager();
    ~LocalStringsManager();

    RefPtr<JsonValue> table_;
};

// Short for `LocalStringsManager::getInstance()->getString(key)`.
std::string localText(const std::string& key);
// The story line "info" + number.
std::string infoText(int number);

}  // namespace vaultlark
