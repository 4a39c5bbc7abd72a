// What the lobby knows of a room, and the rooms it lists.
#pragma once

#include <string>
#include <string_view>

namespace vaultlark {

class JsonValue;

// The values of a record's "dltype".
enum class RecordKind {
    Room = 0,
    // Never taken from the package.
    DownloadOnly = 1,
    // Another product's store page.
    Link = 2,
    // A room whose banner takes no taps.
    PlainBanner = 3,
};

struct RoomRecord {
    std::string roomName = {};
    std::string displayName = {};
    std::string storeId = {};
    RecordKind kind = RecordKind::Room;
    std::string archiveName = {};
    // Without one, the record gets no cell.
    std::string iconName = {};
    // Without one, the record gets no banner page.
    std::string bannerName = {};

    // Takes the display name of the current language.
    static RoomRecord read(const JsonValue& json);
};

// A JSON array of records.
JsonValue* builtInRecords();
// The record of a listed room or of the featured one; any other room gets a bare record.
RoomRecord recordOf(std::string_view roomName);

}  // namespace vaultlark
