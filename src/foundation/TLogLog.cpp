#include "foundation/TLogLog.h"

#include "foundation/SUtils.h"
#include "stage/services/Files.h"
#include "stage/services/Log.h"

namespace vaultlark {

TLogLog::TLogLog() : path_(files().writablePath() + "log.log"), file_(path_, std::ios::trunc) {
    if (!file_) logFault("{}: can't be written, so events are only counted in memory", path_);
    setLogJson(file_ ? log() : JsonValue::node(JsonValue::Type::Object));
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
    if (json_) file_ << json_->str() << std::flush;
}

}  // namespace vaultlark
