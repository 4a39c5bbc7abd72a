// Counts events by key and value, as {"open":{"3":2,"5":1}}. After every change the whole object is appended
// to "log.log" in the writable folder, which each new instance makes anew. Main thread only.
#pragma once

#include <string>

#include "foundation/JsonValue.h"
#include "stage/services/PendingFile.h"

namespace vaultlark {

class TLogLog {
public:
    TLogLog();

    // The counts, loaded from the file when none are installed.
    JsonValue* log();
    // Counts one event, unless the key is empty or the value is 0.
    void log(const std::string& key, int count);
    void clear();
    void writeToFile();

    JsonValue* getLogJson() const { return json_; }
    void setLogJson(JsonValue* json) { json_ = json; }

private:
    std::string path_;
    PendingFile file_;
    RefPtr<JsonValue> json_;
};

}  // namespace vaultlark
