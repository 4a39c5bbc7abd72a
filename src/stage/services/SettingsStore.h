// The key-value store that holds settings and saved games. All flushes of one frame land as one transaction.
#pragma once

#include <string>
#include <string_view>

namespace vaultlark {

class SettingsStore {
public:
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // Asks for everything set so far to be on the disk before the frame is shown.
    void flush();
    // The end of a frame: writes, if a flush was asked for.
    void commit();
};

SettingsStore& store();

}  // namespace vaultlark
