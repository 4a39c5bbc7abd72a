// The real application on the real lobby, in a package that holds only the rooms that a test puts there.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "stage/services/Files.h"
#include "support/LobbyRoad.h"
#include "support/LogCapture.h"
#include "support/Patience.h"
#include "support/Player.h"
#include "support/SceneBuilder.h"
#include "support/ZipWriter.h"

namespace vaultlark {

inline constexpr char kNetworkError[] = "Network error ... Please try again later";

// A title scene, and a first scene in which `landmark` gives a key.
inline void sketchRoom(SceneBuilder& room, std::string_view landmark = "mat") {
    using namespace sketch;
    // Holds what the tests look for: the title's three buttons and its reset warning, a landmark
    // that gives the key, and a door straight to the ending. The continue button's picture and the
    // gamestart scene are also what a download must have to count as complete.
    room.scene("gamestart", {image("bg"), button("Button_1"), button("btn_continue"), button("btn_restart"),
                             layout("reset_warning", {text("btn_reset_text"), button("btn_reset_cancel"),
                                                      button("btn_reset_confirm")})})
        .picture("img/ui/launch_continue_btn.png")
        .picture("img/ui/launch_en_bg.jpg")
        .file("bgm.mp3", "")
        .items({"key_i.png"})
        .scene("s00", {clickPanel({spot(landmark, R"({"item":["key_i.png"],"hints":["hint_1","answer_1"]})"),
                                   spot("door", R"({"scene":["UI_End_Grouped"]})")})});
}

class LobbyFixture : public testing::Test {
protected:
    LobbyFixture() {
        // A link spares copying the lobby for each test, but a test that changes a lobby file must
        // put a copy in its place first.
        std::filesystem::create_directory_symlink(builtPackagePath() + "/lobby", package_.path("lobby"));
        sketchRoom(room_);
    }

    static void copyRoom(const SceneBuilder& room, const std::string& folder) {
        // The copy does not overwrite: it throws if a file is already there, so a folder can take
        // a room only once.
        std::filesystem::create_directories(folder);
        std::filesystem::copy(room.path(), folder, std::filesystem::copy_options::recursive);
    }

    void ship(const std::string& name) { copyRoom(room_, package_.path("res/" + name)); }

    Player& launch(PlayerOptions options = {}, LaunchOptions launch = {}) {
        // Ends the old player before its road is replaced. References into it are dead from here
        // on.
        player_.reset();
        // Replaces any path the caller has set.
        options.packagePath = package_.path();
        road_ = std::make_shared<LobbyRoad>(std::move(launch));
        return player_.emplace(road_, std::move(options));
    }

    std::string archiveWith(std::vector<ZipEntry> entries = {}, const std::string& roomName = "Bed") const {
        for (const auto& file : std::filesystem::recursive_directory_iterator(room_.path())) {
            if (!file.is_regular_file()) continue;
            const std::string name = roomName + "/" + file.path().lexically_relative(room_.path()).string();
            // Inserting at the front keeps the caller's entries last in the archive, after the
            // room's own. A file img/ui/a.png becomes Bed/img/ui/a.png.
            entries.insert(entries.begin(), {name, files().read(file.path().string()).value()});
        }
        return zipOf(entries);
    }

    // The downloader runs on the real clock.
    bool comesTo(const std::function<bool()>& condition) {
        return eventually([&] {
            // The application moves on only when stepped, so each look at the condition needs a
            // step before it.
            player_->step();
            return condition();
        });
    }

    bool isInLobby() const { return player_->sees("game_name"); }
    const std::vector<std::string>& messages() const { return player_->stage().messages(); }

    // Members are destroyed in reverse order: the player ends first, while its road, the folders
    // it reads and the log still exist.
    LogCapture log_;
    TempFolder package_;
    SceneBuilder room_;
    std::shared_ptr<LobbyRoad> road_;
    std::optional<Player> player_;
};

}  // namespace vaultlark
