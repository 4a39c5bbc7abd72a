#include "foundation/TLogLog.h"

#include <fstream>

#include "foundation/SUtils.h"
#include "stage/services/Files.h"
#include "stage/services/Log.h"

namespace vaultlark {

// The new, empty log takes the name at once, in place of whatever had it, and is appended to from then on.
TLogLog::TLogLog() : path_(files().writablePath() + "log.log"), file_(path_) {
    const bool isWritable = file_.publish();
    if (!isWritable) logFault("{}, so events are only counted in memory", file_.fault());
    setLogJson(isWritable ? log() : JsonValue::node(JsonValue::Type::Object));
}

JsonValue* TLogLog::log() {
    if (json_) return json_;
    std::string firstWord;
    std::ifstream(path_) >> firstWord;
    setLogJson(JsonValue::parse(JsonValue::isValidRoot(firstWord) ? firstWord : "{}"));
    return json_;
}

void TLogLog::log(const std::string& key, int count) {
    if (count == 0 || key.empty()) return;
    JsonValue* counts = log()->objectForKey(key);
    if (counts->getType() != JsonValue::Type::Object) {
        counts = JsonValue::node(JsonValue::Type::Object);
        json_->set(key, counts);
    }
    const std::string value = SUtils::toString(count);
    counts->set(value, create<JsonValue>(counts->objectForKey(value)->as_int() + 1));
    writeToFile();
}

void TLogLog::clear() {
    log()->clear();
    writeToFile();
}

void TLogLog::writeToFile() {
    if (json_) file_.append(json_->str());
}

}  // namespace vaultlark
