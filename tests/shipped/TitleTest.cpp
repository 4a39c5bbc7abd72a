// The shipped rooms' title scenes, in every language.

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "foundation/JsonValue.h"
#include "lobby/RoomRecord.h"
#include "stage/render/Picture.h"
#include "stage/widgets/ImageView.h"
#include "support/LobbyRoad.h"
#include "support/Player.h"
#include "support/Walkthrough.h"

namespace vaultlark {
namespace {

constexpr std::string_view kTitlePictures[] = {"img/ui/launch_en_bg.jpg", "img/ui/launch_cn2_bg.jpg",
                                               "img/ui/launch_jp_bg.jpg"};

// The name that the content build drew on the title picture that is shown, or "" for another picture.
std::string nameOnTitle(const std::string& room, const Picture& shown) {
    std::ostringstream text;
    text << std::ifstream(builtPackagePath() + "/content-cache/" + room + ".titles").rdbuf();
    const JsonValue* names = JsonValue::parse(text.str());
    for (const std::string_view path : kTitlePictures) {
        const JsonValue* name = names->objectForKey(path, false);
        if (name && pictures().file(path).texture == shown.texture) return name->as_string();
    }
    return "";
}

std::string recordedName(const std::string& room, Language language) {
    Player player(std::make_shared<LobbyRoad>(), {.language = language});
    player.open(room);
    const std::string name = recordOf(room).displayName;
    return player.sees("Button_1") ? name : "(no title scene)";
}

// Korean players get the English title picture, so they meet the English name there.
TEST(TitleScene, ShowsTheNameOfTheRoomsRecordInTheLobby) {
    for (const std::string& room : shippedRooms()) {
        for (const Language language :
             {Language::English, Language::Chinese, Language::Japanese, Language::Korean}) {
            const std::string recorded =
                recordedName(room, language == Language::Korean ? Language::English : language);
            Player player(std::make_shared<LobbyRoad>(), {.language = language});
            player.open(room);
            EXPECT_EQ(nameOnTitle(room, player.node<ImageView>("bg").picture()), recorded)
                << room << " in language " << static_cast<int>(language);
        }
    }
}

}  // namespace
}  // namespace vaultlark
