// The real program runs once for each data folder: a second start on the same folder tells the player and
// ends without touching it, while starts on other folders, or after a killed game, run as usual.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <map>

#include "lobby/AppEntry.h"
#include "stage/desktop/Headless.h"
#include "stage/desktop/MessageBoxes.h"
#include "stage/desktop/Viewport.h"
#include "stage/services/SettingsStore.h"
#include "support/Player.h"
#include "support/VirtualDisplay.h"

namespace vaultlark {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr int kWidth = 750;
constexpr int kHeight = 1334;
// Round the window, which never fills the screen.
constexpr int kMargin = 100;
// The box's rounded edges differ a little from the window's; a text in another language differs by 9%.
constexpr double kTolerance = 0.01;
// Traced once the lobby shows.
constexpr std::string_view kLobbyShown = "checkAndroidUpdate";

// Every file in the folder, with the time it was last changed and its size and contents in short.
std::map<std::string, std::string> everythingIn(const TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        const std::string name = entry.path().lexically_relative(folder.path()).string();
        const std::string contents = entry.is_regular_file() ? folder.read(name) : "a folder";
        files[name] =
            fmt::format("changed {}, {} bytes, hash {:x}", entry.last_write_time().time_since_epoch().count(),
                        contents.size(), std::hash<std::string>{}(contents));
    }
    return files;
}

// The first line that holds one of the texts; empty when the program ends, or says nothing for a minute,
// first.
std::string lineWithOneOf(const ChildProcess& program, const std::vector<std::string_view>& texts) {
    for (std::string line = program.readLine(); !line.empty(); line = program.readLine()) {
        if (std::ranges::any_of(texts, [&](auto text) { return line.find(text) != std::string::npos; }))
            return line;
    }
    return {};
}

struct DrawnNotice {
    Bitmap picture{1, 1};
    Vec2 okButton;
};

// As the stage draws the message box in a window of the test's size.
DrawnNotice noticeAsDrawn(Language language) {
    const TempFolder unused;
    const Headless stage({.packagePath = builtPackagePath(),
                          .writablePath = unused.path(),
                          .language = language,
                          .opensStore = false},
                         {kWidth, kHeight});
    const RefPtr<MessageBoxes> boxes = create<MessageBoxes>();
    director().overlay().addChild(boxes);
    boxes->show(kAlreadyRunning.text.in(language), kAlreadyRunning.title.in(language));
    // The box is in the middle, so a band from the button's lower edge up to as far from the top is all of it
    // but its margins, and still lies in the middle of the screen.
    const Rect button = boxes->okButton();
    // Whole pixels, and an even height, so that the band lies exactly in the middle.
    const float margin = std::floor(button.origin.y);
    const Rect band{{0, margin}, {kWidth, kHeight - 2 * margin}};
    return {Viewport({kWidth, kHeight}).screenshot().reduced(band, 0), button.center()};
}

class OneGamePerDataFolder : public testing::Test {
protected:
    OneGamePerDataFolder() {
        // A player's save, which a second start must leave as it is.
        SettingsStore(data_.path("settings.db"), 0)
            .setString("Detect2024bagItemsString", "[\"s01_key_i.png\"]");
    }

    // Traced, to tell when the lobby shows. The environment's settings come first.
    ChildProcess start(const TempFolder& data, const std::vector<std::string>& options = {},
                       std::vector<std::string> command = {}) const {
        const std::vector<std::string> program{
            "VAULTLARK_TRACE=1", "sh",     "-c",       R"(exec "$0" "$@" 2>&1)",
            VAULTLARK_PROGRAM,   "--size", "750x1334", "--data-dir",
            data.path()};
        command.insert(command.end(), program.begin(), program.end());
        command.insert(command.end(), options.begin(), options.end());
        return display_.start(command);
    }

    ChildProcess startToLobby(const TempFolder& data) const {
        ChildProcess program = start(data);
        EXPECT_THAT(lineWithOneOf(program, {kLobbyShown}), HasSubstr(kLobbyShown)) << data.path();
        return program;
    }

    void click(Vec2 world) const {
        display_.xdotool(fmt::format("mousemove {} {} click 1", kMargin + static_cast<int>(world.x),
                                     kMargin + kHeight - 1 - static_cast<int>(world.y)));
    }

    TempFolder data_;
    VirtualDisplay display_{kWidth + 2 * kMargin, kHeight + 2 * kMargin};
};

TEST_F(OneGamePerDataFolder, ASecondStartSaysInThePlayersLanguageThatTheGameRunsAndLeavesTheFolderAlone) {
    const struct {
        std::vector<std::string> options;
        std::vector<std::string> environment;
        Language language;
    } cases[] = {{{"--language", "zh"}, {}, Language::Chinese},
                 {{}, {"LC_ALL=", "LC_MESSAGES=", "LANG=ko_KR.UTF-8"}, Language::Korean}};
    const ChildProcess first = startToLobby(data_);
    // What a running game clears away as it starts.
    data_.write("incoming/Attic/Attic/half.png", "x");
    const auto before = everythingIn(data_);

    for (const auto& [options, environment, language] : cases) {
        SCOPED_TRACE(fmt::format("language {}", static_cast<int>(language)));
        const DrawnNotice notice = noticeAsDrawn(language);
        ChildProcess second = start(data_, options, environment);
        const std::string text(kAlreadyRunning.text.in(language));
        EXPECT_THAT(lineWithOneOf(second, {text, kLobbyShown}), HasSubstr(text));
        // Over the first game's window, until the player has read it.
        EXPECT_TRUE(display_.comesToShow(notice.picture, kTolerance))
            << display_.differenceFrom(notice.picture);
        click(notice.okButton);
        second.readAll();
        // A game that still runs is ended by the kill.
        EXPECT_EQ(second.stop(SIGKILL), EXIT_FAILURE);
        EXPECT_EQ(everythingIn(data_), before);
    }
}

TEST_F(OneGamePerDataFolder, ASecondStartWithoutADisplayEndsAtOnceWithALine) {
    const ChildProcess first = startToLobby(data_);
    const auto before = everythingIn(data_);
    ChildProcess second({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", "sh", "-c",
                         R"(exec "$0" "$@" 2>&1)", VAULTLARK_PROGRAM, "--language", "ja", "--data-dir",
                         data_.path()});
    const std::string said = second.readAll();
    EXPECT_THAT(said, HasSubstr(kAlreadyRunning.text.in(Language::Japanese)));
    EXPECT_THAT(said, Not(HasSubstr("can't open a window")));
    EXPECT_EQ(second.wait(), EXIT_FAILURE);
    EXPECT_EQ(everythingIn(data_), before);
}

TEST_F(OneGamePerDataFolder, AnotherFolderAndTheFolderOfAKilledGameRunAsUsual) {
    const TempFolder other;
    ChildProcess first = startToLobby(data_);
    ChildProcess beside = startToLobby(other);
    EXPECT_EQ(first.stop(SIGKILL), -1);
    ChildProcess again = startToLobby(data_);
    EXPECT_EQ(beside.stop(SIGTERM), 0);
    EXPECT_EQ(again.stop(SIGTERM), 0);
    EXPECT_EQ(SettingsStore(data_.path("settings.db"), 0).getString("Detect2024bagItemsString"),
              "[\"s01_key_i.png\"]");
}

}  // namespace
}  // namespace vaultlark
