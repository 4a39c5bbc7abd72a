/*
 * Turns JSON records into RoomRecord values and looks rooms up by name. The built-in records are
 * kept as JSON text and parsed anew on each call of builtInRecords, and RoomRecord::read then
 * picks out their values. recordOf walks that array, then tries the featured room, and otherwise
 * makes a record from the name alone. A RoomRecord holds its own strings, so it doesn't depend on
 * the JSON it was read from.
 */
#include "lobby/RoomRecord.h"

#include <array>

#include "engine/Navigator.h"
#include "foundation/JsonValue.h"
#include "stage/services/Device.h"

namespace vaultlark {
namespace {

// Each text needs a "local_name", which recordOf compares, and a "dltype", which read takes
// without the fallback that the other values have.
constexpr std::array kRecords{
    R"({"id":"643","app_name_cn":"偵探","app_name_en":"Detective","app_name_jp":"探偵",
        "app_name_kr":"탐정","icon_small":"icon_detective2024.png","icon_big":"","local_name":"Detect2024",
        "state":"0","dltype":"0","update_time":"0","cat":"0","download_url":"Detect2024.zip","clean":"-1",
        "track_id_android":"","track_id_ios":"","progress":"0.0"})",
    R"({"id":"543","app_name_cn":"警察局","app_name_en":"Police Station","app_name_jp":"警察署",
        "app_name_kr":"경찰서","icon_small":"icon_police.png","icon_big":"","local_name":"Police2022",
        "state":"0","dltype":"0","update_time":"0","cat":"0","download_url":"Police2022.zip","clean":"-1",
        "track_id_android":" ","track_id_ios":" ","progress":"0.0"})",
    R"({"id":"539","app_name_cn":"消防署","app_name_en":"Fire Station","app_name_jp":"消防署",
        "app_name_kr":"소방서","icon_small":"icon_fire.png","icon_big":"","local_name":"FireStation",
        "state":"0","dltype":"0","update_time":"0","cat":"0","download_url":"FireStation.zip","clean":"-1",
        "track_id_android":" ","track_id_ios":" ","progress":"0.0"})",
    R"({"id":"523","app_name_cn":"逃離被窩","app_name_en":"Struggle to get up","app_name_jp":"布団から逃げる",
        "app_name_kr":"이불 탈출","icon_small":"icon_bed.png","icon_big":"","local_name":"Bed",
        "state":"0","dltype":"0","update_time":"0","cat":"0","download_url":"Bed.zip","clean":"-1",
        "track_id_android":" ","track_id_ios":" ","progress":"0.0"})",
};

// A missing key gives an empty text, so a record may leave out what it doesn't have.
std::string member(const JsonValue& record, std::string_view key) {
    const JsonValue* value = record.objectForKey(key, false);
    return value ? value->as_string() : std::string();
}

std::string_view displayNameKey(const JsonValue& record) {
    const Language language = currentLanguage();
    if (language == Language::Chinese) return "app_name_cn";
    if (language == Language::Japanese) return "app_name_jp";
    // Korean alone is checked for its key: a record without "app_name_kr" shows its English name,
    // while a missing Chinese or Japanese name comes out empty.
    if (language == Language::Korean && record.objectForKey("app_name_kr", false)) return "app_name_kr";
    return "app_name_en";
}

}  // namespace

RoomRecord RoomRecord::read(const JsonValue& json) {
    return {.roomName = member(json, "local_name"),
            .displayName = member(json, displayNameKey(json)),
            .storeId = member(json, "track_id_android"),
            .kind = static_cast<RecordKind>(json.objectForKey("dltype")->as_int()),
            .archiveName = member(json, "download_url"),
            .iconName = member(json, "icon_small"),
            .bannerName = member(json, "icon_big")};
}

JsonValue* builtInRecords() {
    JsonValue* records = JsonValue::node(JsonValue::Type::Array);
    for (const char* text : kRecords) records->push(JsonValue::parse(text));
    return records;
}

RoomRecord recordOf(std::string_view roomName) {
    for (const JsonValue* json : builtInRecords()->children()) {
        // The match is exact. With the language set to English, "Bed" gives the display name
        // "Struggle to get up" and the icon icon_bed.png.
        if (member(*json, "local_name") == roomName) return RoomRecord::read(*json);
    }
    const std::string name(roomName);
    if (roomName == kFeaturedRoomName) {
        return {.roomName = name, .displayName = "Zedozizu Land", .iconName = "icon_zedozizu.png"};
    }
    // The members left out keep their defaults, so the kind is Room.
    return {.roomName = name, .displayName = name};
}

}  // namespace vaultlark
