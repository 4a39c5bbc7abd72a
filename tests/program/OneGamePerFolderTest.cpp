// The real program runs once for each data folder: a second start on the same folder tells the player and
// ends without touching it, while starts on other folders, or after a killed game, run as usual.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <map>
#include <thread>

#include "lobby/AppEntry.h"
#include "stage/desktop/Headless.h"
#include "stage/desktop/MessageBoxes.h"
#include "stage/desktop/Viewport.h"
#include "stage/services/SettingsStore.h"
#include "stage/services/StoreNotices.h"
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

// As the stage draws the message box in a window of the test's size. Over a scene, only the strip of it above
// and below the button is the same.
DrawnNotice noticeAsDrawn(Language language, const FixedNotice& notice = kAlreadyRunning,
                          bool isOverAScene = false) {
    const TempFolder unused;
    const Headless stage({.packagePath = builtPackagePath(),
                          .writablePath = unused.path(),
                          .language = language,
                          .opensStore = false},
                         {kWidth, kHeight});
    const RefPtr<MessageBoxes> boxes = create<MessageBoxes>();
    director().overlay().addChild(boxes);
    boxes->show(notice.text.in(language), notice.title.in(language));
    // The box is in the middle, so a band from the button's lower edge up to as far from the top is all of it
    // but its margins, and still lies in the middle of the screen.
    const Rect button = boxes->okButton();
    // Whole pixels, and an even height, so that the band lies exactly in the middle.
    const float margin = std::floor(button.origin.y);
    const Rect band =
        isOverAScene ? Rect{{std::floor(button.origin.x), margin}, {button.size.width, kHeight - 2 * margin}}
                     : Rect{{0, margin}, {kWidth, kHeight - 2 * margin}};
    return {Viewport({kWidth, kHeight}).screenshot().reduced(band, 0), button.center()};
}

// Another program, which holds the save file until it ends. A process of its own: a lock of this one would go
// as soon as the test read the file.
class StoreHolder {
public:
    explicit StoreHolder(const std::string& file) {
        std::array<int, 2> ready{};
        EXPECT_EQ(pipe(ready.data()), 0);
        child_ = fork();
        if (child_ == 0) {
            sqlite3* other = nullptr;
            const bool isHeld =
                sqlite3_open(file.c_str(), &other) == SQLITE_OK &&
                sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
            if (write(ready[1], isHeld ? "y" : "n", 1) == 1) pause();
            _exit(0);
        }
        char answer = 0;
        EXPECT_EQ(read(ready[0], &answer, 1), 1);
        EXPECT_EQ(answer, 'y');
        close(ready[0]);
        close(ready[1]);
    }
    ~StoreHolder() {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    StoreHolder(const StoreHolder&) = delete;
    StoreHolder& operator=(const StoreHolder&) = delete;

private:
    pid_t child_ = 0;
};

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

    // Of the folder, but the game's own lock, which a start makes.
    std::map<std::string, std::string> storeFiles() const {
        auto files = everythingIn(data_);
        files.erase("running.lock");
        return files;
    }

    // Until the picture shows; then the player closes it, and the program must end by itself.
    int readAndClose(ChildProcess& program, const DrawnNotice& notice) const {
        if (!display_.comesToShow(notice.picture, kTolerance)) {
            ADD_FAILURE() << "The notice never showed: " << display_.differenceFrom(notice.picture);
            return program.stop(SIGKILL);
        }
        click(notice.okButton);
        program.readAll();
        return program.stop(SIGKILL);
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

// A game on a store that it can't take could save nothing: it says so, and ends as a second start does.
TEST_F(OneGamePerDataFolder, AStartOnASaveFileThatAnotherProgramHoldsSaysSoAndEndsWithoutTouchingIt) {
    const StoreHolder other(data_.path("settings.db"));
    const auto before = storeFiles();
    const DrawnNotice notice = noticeAsDrawn(Language::Korean, noticeOf(StoreTrouble::HeldElsewhere));
    ChildProcess program = start(data_, {"--language", "ko"});
    EXPECT_THAT(lineWithOneOf(program, {"another program held it", kLobbyShown}), HasSubstr("held it"));
    EXPECT_EQ(readAndClose(program, notice), EXIT_FAILURE);
    EXPECT_EQ(storeFiles(), before);
}

// Where the game's own lock can't be kept, the save file's lock keeps a second game out.
TEST_F(OneGamePerDataFolder, ASecondStartWhereTheLockCantBeKeptIsKeptOutByTheSaveFile) {
    fs::create_directory(data_.path("running.lock"));
    ChildProcess first = startToLobby(data_);
    const DrawnNotice notice = noticeAsDrawn(Language::English, noticeOf(StoreTrouble::HeldElsewhere));
    ChildProcess second = start(data_);
    EXPECT_THAT(lineWithOneOf(second, {"another program held it", kLobbyShown}), HasSubstr("held it"));
    EXPECT_EQ(readAndClose(second, notice), EXIT_FAILURE);
    EXPECT_EQ(first.stop(SIGTERM), 0);
    EXPECT_EQ(SettingsStore(data_.path("settings.db"), 0).getString("Detect2024bagItemsString"),
              "[\"s01_key_i.png\"]");
}

// The start may wait for the save file, but a signal ends it at once, without a trace in the folder.
TEST_F(OneGamePerDataFolder, AStartThatWaitsForTheSaveFileEndsAtOnceWhenAsked) {
    const StoreHolder other(data_.path("settings.db"));
    const auto before = storeFiles();
    ChildProcess program = start(data_);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(program.stop(SIGTERM), -1);
    EXPECT_EQ(storeFiles(), before);
}

// Opening a pipe would wait for good for a writer.
TEST_F(OneGamePerDataFolder, APipeInPlaceOfTheSaveFileIsNotReadAndTheGameEndsWhenAsked) {
    fs::remove(data_.path("settings.db"));
    ASSERT_EQ(mkfifo(data_.path("settings.db").c_str(), 0600), 0);
    const DrawnNotice notice = noticeAsDrawn(Language::Japanese, noticeOf(StoreTrouble::NotRead), true);
    ChildProcess program = start(data_, {"--language", "ja"});
    if (!display_.comesToShow(notice.picture, kTolerance)) {
        ADD_FAILURE() << "The notice never showed: " << display_.differenceFrom(notice.picture);
        program.stop(SIGKILL);
        return;
    }
    click(notice.okButton);
    EXPECT_EQ(program.stop(SIGTERM), 0);
    EXPECT_TRUE(fs::is_fifo(data_.path("settings.db")));
}

}  // namespace
}  // namespace vaultlark
