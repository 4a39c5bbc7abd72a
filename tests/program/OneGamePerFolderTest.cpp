// The real program runs once for each data folder: a second start on the same folder tells the player and
// ends without touching it, while starts on other folders, or after a killed game, run as usual.

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "OtherProgram.h"
#include "lobby/AppEntry.h"
#include "stage/desktop/Headless.h"
#include "stage/desktop/MessageBoxes.h"
#include "stage/desktop/Viewport.h"
#include "stage/services/SettingsDatabase.h"
#include "stage/services/SettingsStore.h"
#include "stage/services/StoreNotices.h"
#include "support/GameWindow.h"
#include "support/LobbyRoad.h"
#include "support/Patience.h"
#include "support/Player.h"
#include "support/Playthrough.h"
#include "support/VirtualDisplay.h"

namespace vaultlark {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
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
// What a start kept out by the save file's own lock says.
constexpr std::string_view kStoreHeld = "another program held it";
constexpr std::string_view kWindowTitle = "Vaultlark_Xmas";
constexpr const char* kRoom = "Detect2024";
// Leaves room for what moves by itself in a room.
constexpr double kInPlayTolerance = 0.02;
// What a start on a folder with a folder, or a link, at its lock file is told.
const FixedNotice kUnguardedByAFolder = folderUnguarded(EISDIR);
const FixedNotice kUnguardedByALink = folderUnguarded(ELOOP);
const FixedNotice kUnguardedByAnotherUsersFile = folderUnguarded(EPERM);
// What a start that can hold nothing as the folder's guard may be told, for each thing that keeps it from the
// lock file, in English.
const std::vector<std::string> kUnguardedTexts = [] {
    std::vector<std::string> texts;
    for (const int fault : {EISDIR, ELOOP, EPERM, EINVAL, EACCES, ENOLCK})
        texts.emplace_back(folderUnguarded(fault).text.in(Language::English));
    return texts;
}();
// How long a start waits for a save file that another program holds.
constexpr auto kStoreWait = 3s;
// SQLite's, which the store keeps.
constexpr int kPageBytes = 4096;
constexpr int kRows = 300;

// Every file in the folder, with the time it was last changed and its size and contents in short.
std::map<std::string, std::string> everythingIn(const TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        const std::string name = entry.path().lexically_relative(folder.path()).string();
        if (entry.is_symlink()) {
            files[name] = "a link to " + fs::read_symlink(entry.path()).string();
            continue;
        }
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

// The names in the folder but the game's lock, which a start may make.
std::set<std::string> namesIn(const TempFolder& folder) {
    std::set<std::string> names;
    for (const auto& [name, state] : everythingIn(folder)) names.insert(name);
    names.erase("running.lock");
    return names;
}

SettingsDatabase::Values valuesIn(const std::string& file) {
    SettingsDatabase::Values values;
    EXPECT_EQ(SettingsDatabase(file).read(values), SettingsDatabase::Outcome::Done) << file;
    return values;
}

// A player's store of a few hundred rows, as the game leaves it.
void makeStoreOfRows(const std::string& file) {
    SettingsStore store(file, 0);
    for (int key = 0; key < kRows; ++key) store.setString(fmt::format("k{:03}", key), std::string(100, 'v'));
}

// One of the pages of rows, away from the ends of the table, wiped out.
void damage(const std::string& file) {
    const auto page = static_cast<std::streamoff>(fs::file_size(file) / kPageBytes / 2);
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(page * kPageBytes)
        << std::string(kPageBytes, '\x55');
}

bool isOnThePath(const std::string& program) {
    std::istringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((fs::path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// What runs the game as a player, for whom a file's permissions hold: where the tests run as root, without
// its power to read and write past them.
std::optional<std::vector<std::string>> asAPlayer() {
    if (geteuid() != 0) return std::vector<std::string>{};
    if (!isOnThePath("setpriv")) return std::nullopt;
    return std::vector<std::string>{"setpriv", "--bounding-set=-dac_override,-dac_read_search"};
}

// Where the case needs it; none, and the case is said to be skipped, where the game can't be run so.
std::optional<std::vector<std::string>> asAPlayerWhere(bool isNeeded, std::string_view what) {
    auto player = isNeeded ? asAPlayer() : std::vector<std::string>{};
    if (!player)
        fmt::print(
            "Skipped \"{}\": the tests run as root, and setpriv isn't there to run the game as a player\n",
            what);
    return player;
}

// The moment the program is seen to have ended, without taking its status; none when it still runs after that
// long.
std::optional<Clock::time_point> endOf(const ChildProcess& program, Clock::duration patience) {
    const auto last = Clock::now() + patience;
    for (;;) {
        siginfo_t ended{};
        if (waitid(P_PID, program.id(), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            ended.si_pid == program.id())
            return Clock::now();
        if (Clock::now() > last) return std::nullopt;
        std::this_thread::sleep_for(5ms);
    }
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

// Locks a folder as a backup tool does while it copies it.
class FolderLocker : public OtherProgram {
public:
    explicit FolderLocker(const std::string& folder)
        : OtherProgram([&folder] {
              const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
              return descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0;
          }) {}
};

int modeOf(const std::string& path) {
    return static_cast<int>(fs::status(path).permissions() & fs::perms::mask);
}

class OneGamePerDataFolder : public testing::Test {
protected:
    OneGamePerDataFolder() {
        // A player's save, which a second start must leave as it is.
        SettingsStore(data_.path("settings.db"), 0)
            .setString("Detect2024bagItemsString", "[\"s01_key_i.png\"]");
    }

    // Traced, to tell when the lobby shows. Before the program come settings of its environment, and then
    // maybe a command that runs it.
    ChildProcess start(const std::string& folder, const std::vector<std::string>& options = {},
                       const std::vector<std::string>& before = {}) const {
        std::vector<std::string> command{"VAULTLARK_TRACE=1"};
        const std::vector<std::string> program{
            "sh",         "-c",  R"(exec "$0" "$@" 2>&1)", VAULTLARK_PROGRAM, "--size", "750x1334",
            "--data-dir", folder};
        command.insert(command.end(), before.begin(), before.end());
        command.insert(command.end(), program.begin(), program.end());
        command.insert(command.end(), options.begin(), options.end());
        return display_.start(command);
    }

    ChildProcess start(const TempFolder& data, const std::vector<std::string>& options = {},
                       const std::vector<std::string>& before = {}) const {
        return start(data.path(), options, before);
    }

    ChildProcess startToLobby(const TempFolder& data) const {
        ChildProcess program = start(data);
        EXPECT_THAT(lineWithOneOf(program, {kLobbyShown}), HasSubstr(kLobbyShown)) << data.path();
        return program;
    }

    // Of the folder, but the game's own lock, which a start makes.
    std::map<std::string, std::string> storeFiles(const TempFolder& folder) const {
        auto files = everythingIn(folder);
        files.erase("running.lock");
        return files;
    }
    std::map<std::string, std::string> storeFiles() const { return storeFiles(data_); }

    // The first line that tells whether the start plays, is kept out by the folder's lock, or by the save
    // file.
    static std::string outcomeOf(const ChildProcess& program) {
        std::vector<std::string_view> outcomes{kAlreadyRunning.text.in(Language::English),
                                               kFolderInUse.text.in(Language::English), kLobbyShown,
                                               kStoreHeld};
        outcomes.insert(outcomes.end(), kUnguardedTexts.begin(), kUnguardedTexts.end());
        return lineWithOneOf(program, outcomes);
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

// The folder itself is the game's lock: nothing that stands, or doesn't, at the lock file lets a second game
// in, on a folder that has no save file yet as well as on one that has. Where the game can't hold the lock
// file, the second start can't tell it from another program that locks the folder, and says so.
TEST_F(OneGamePerDataFolder, ASecondStartIsKeptOutWhateverStandsAtTheLockFile) {
    enum class AtTheLock { Folder, Pipe, UnreadableFile, RemovedInPlay };
    const struct {
        const char* what;
        AtTheLock atTheLock;
        bool holdsASave;
    } cases[] = {{"a folder, beside a save", AtTheLock::Folder, true},
                 {"a folder", AtTheLock::Folder, false},
                 {"a pipe", AtTheLock::Pipe, false},
                 {"an unreadable file", AtTheLock::UnreadableFile, false},
                 {"the file removed while the first game runs", AtTheLock::RemovedInPlay, false}};
    const std::string text(kFolderInUse.text.in(Language::English));
    const DrawnNotice notice = noticeAsDrawn(Language::English, kFolderInUse);
    for (const auto& [what, atTheLock, holdsASave] : cases) {
        SCOPED_TRACE(what);
        const auto player = asAPlayerWhere(atTheLock == AtTheLock::UnreadableFile, what);
        if (!player) continue;
        const TempFolder fresh;
        const TempFolder& data = holdsASave ? data_ : fresh;
        const std::string lock = data.path("running.lock");
        if (atTheLock == AtTheLock::Folder) fs::create_directory(lock);
        if (atTheLock == AtTheLock::Pipe) {
            ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0);
        }
        if (atTheLock == AtTheLock::UnreadableFile) {
            data.write("running.lock", "");
            fs::permissions(lock, fs::perms::none);
        }
        ChildProcess first = start(data, {}, *player);
        ASSERT_THAT(outcomeOf(first), HasSubstr(kLobbyShown));
        if (atTheLock == AtTheLock::RemovedInPlay) fs::remove(lock);
        const auto before = storeFiles(data);

        ChildProcess second = start(data, {}, *player);
        const std::string said = outcomeOf(second);
        EXPECT_THAT(said, HasSubstr(text));
        if (said.find(text) != std::string::npos) {
            EXPECT_EQ(readAndClose(second, notice), EXIT_FAILURE);
        } else {
            EXPECT_EQ(second.stop(SIGTERM), EXIT_FAILURE);
        }
        EXPECT_EQ(storeFiles(data), before);
        EXPECT_EQ(first.stop(SIGTERM), 0);
        if (holdsASave) {
            EXPECT_EQ(SettingsStore(data.path("settings.db"), 0).getString("Detect2024bagItemsString"),
                      "[\"s01_key_i.png\"]");
        }
    }
}

// A double click, or a burst of them, on a folder whose save file the start mends, where only one of the
// folder's lock and the lock file can be kept: one game mends it and plays, the others are kept out, and the
// folder holds what a single start would have made of it. Only the lock file tells that the game holds it.
TEST_F(OneGamePerDataFolder, OfABurstOfStartsOnASaveFileToMendOneMendsItAndPlays) {
    constexpr int kStarts = 6;
    const auto makeDamaged = [](const TempFolder& data) {
        makeStoreOfRows(data.path("settings.db"));
        damage(data.path("settings.db"));
    };
    enum class Guard { FoldersLock, LockFile };
    const struct {
        const char* what;
        std::function<void(const TempFolder&)> make;
        Guard guard;
    } cases[] = {{"a damaged save file", makeDamaged, Guard::FoldersLock},
                 {"none, beside one that an earlier repair kept aside",
                  [](const TempFolder& data) {
                      makeStoreOfRows(data.path("settings.db"));
                      fs::rename(data.path("settings.db"), data.path("settings.db.damaged"));
                  },
                  Guard::FoldersLock},
                 {"a damaged save file, in a folder that can be written but not listed", makeDamaged,
                  Guard::LockFile}};
    for (const auto& [what, make, guard] : cases) {
        SCOPED_TRACE(what);
        const auto player = asAPlayerWhere(guard == Guard::LockFile, what);
        if (!player) continue;
        const TempFolder data;
        make(data);
        if (guard == Guard::FoldersLock) fs::create_directory(data.path("running.lock"));
        const TempFolder alone;
        fs::copy(data.path(), alone.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        if (guard == Guard::LockFile) {
            for (const TempFolder* folder : {&data, &alone})
                fs::permissions(folder->path(), static_cast<fs::perms>(0300));
        }
        const std::string text(
            (guard == Guard::LockFile ? kAlreadyRunning : kFolderInUse).text.in(Language::English));

        std::vector<ChildProcess> starts;
        starts.reserve(kStarts);
        for (int i = 0; i < kStarts; ++i) starts.push_back(start(data, {}, *player));
        std::vector<std::string> said;
        for (const ChildProcess& program : starts) said.push_back(outcomeOf(program));
        int playing = 0;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            if (said[i].find(kLobbyShown) == std::string::npos) continue;
            ++playing;
            EXPECT_EQ(starts[i].stop(SIGTERM), 0);
        }
        EXPECT_EQ(playing, 1);
        // Each of the others has said so; the signal may come before its notice's window is up, and end it
        // at once.
        for (std::size_t i = 0; i < starts.size(); ++i) {
            if (said[i].find(kLobbyShown) != std::string::npos) continue;
            EXPECT_THAT(said[i], HasSubstr(text));
            EXPECT_NE(starts[i].stop(SIGTERM), EXIT_SUCCESS);
        }

        ChildProcess single = start(alone, {}, *player);
        EXPECT_THAT(outcomeOf(single), HasSubstr(kLobbyShown));
        EXPECT_EQ(single.stop(SIGTERM), 0);
        EXPECT_EQ(namesIn(data), namesIn(alone));
        const auto mended = valuesIn(data.path("settings.db"));
        EXPECT_EQ(mended, valuesIn(alone.path("settings.db")));
        EXPECT_GT(mended.size(), kRows / 2);
    }
}

// A double click, or a burst of them, on the first start of all: the folder is made by whichever start comes
// first, and a start that finds it locked before the first has its lock file too waits for it rather than
// take the game for another program. Exactly one plays, and each of the others says that the game is open.
TEST_F(OneGamePerDataFolder, OfEachBurstOfStartsOnAFolderNotYetMadeOnePlaysAndTheOthersSayThatTheGameIsOpen) {
    constexpr int kBursts = 60;
    constexpr int kStarts = 6;
    const TempFolder home;
    const std::map<std::string_view, std::string_view> kinds{
        {kLobbyShown, "plays"},
        {kAlreadyRunning.text.in(Language::English), "says that the game is open"},
        {kFolderInUse.text.in(Language::English), "says that the folder is in use"},
        {kStoreHeld, "is kept out by the save file"}};
    std::map<std::string, int> outcomes;
    for (int burst = 0; burst < kBursts; ++burst) {
        const std::string data = home.path(fmt::format("vaultlark-{}", burst));
        std::vector<ChildProcess> starts;
        starts.reserve(kStarts);
        for (int i = 0; i < kStarts; ++i) starts.push_back(start(data));
        // Each has said what it does before the one that plays ends.
        std::vector<std::string> said;
        said.reserve(starts.size());
        for (const ChildProcess& program : starts) said.push_back(outcomeOf(program));
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const auto kind = std::ranges::find_if(
                kinds, [&](const auto& entry) { return said[i].find(entry.first) != std::string::npos; });
            ++outcomes[kind == kinds.end() ? "says something else: " + said[i] : std::string(kind->second)];
            if (kind != kinds.end() && kind->first == kLobbyShown) {
                EXPECT_EQ(starts[i].stop(SIGTERM), 0);
            } else {
                EXPECT_NE(starts[i].stop(SIGTERM), EXIT_SUCCESS);
            }
        }
    }
    const std::map<std::string, int> expected{{"plays", kBursts},
                                              {"says that the game is open", kBursts * (kStarts - 1)}};
    EXPECT_EQ(outcomes, expected);
}

// A folder that can't be listed, whose lock file can't be had, gives no start a guard: of a burst of starts
// on it, none plays or mends its damaged save file, and each says what stands at the lock file, so that the
// player knows what to move away.
TEST_F(OneGamePerDataFolder, NoneOfABurstOfStartsOnAFolderThatNoStartCanGuardPlays) {
    constexpr int kStarts = 6;
    const TempFolder elsewhere;
    const std::string nothing = elsewhere.path("nothing");
    const struct {
        const char* what;
        std::function<void(const std::string& lock)> make;
        const FixedNotice& notice;
    } cases[] = {
        {"a folder", [](const std::string& lock) { fs::create_directory(lock); }, kUnguardedByAFolder},
        {"a link to nothing", [&](const std::string& lock) { fs::create_symlink(nothing, lock); },
         kUnguardedByALink},
        // As another user's run of the game leaves it: only they can open it.
        {"another user's lock file",
         [](const std::string& lock) {
             std::ofstream(lock) << "another user's";
             const passwd* nobody = getpwnam("nobody");
             ASSERT_TRUE(nobody);
             ASSERT_EQ(chown(lock.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
             fs::permissions(lock, fs::perms::owner_read | fs::perms::owner_write);
         },
         kUnguardedByAnotherUsersFile}};
    for (const auto& [what, make, unguarded] : cases) {
        SCOPED_TRACE(what);
        const auto player = asAPlayerWhere(true, fmt::format("a folder that can't be listed, with {} at its "
                                                             "lock file",
                                                             what));
        if (!player) return;
        const TempFolder data;
        makeStoreOfRows(data.path("settings.db"));
        damage(data.path("settings.db"));
        make(data.path("running.lock"));
        fs::permissions(data.path(), static_cast<fs::perms>(0300));
        const auto before = everythingIn(data);
        const DrawnNotice notice = noticeAsDrawn(Language::English, unguarded);
        const std::string text(unguarded.text.in(Language::English));

        std::vector<ChildProcess> starts;
        starts.reserve(kStarts);
        for (int i = 0; i < kStarts; ++i) starts.push_back(start(data, {"--language", "en"}, *player));
        for (const ChildProcess& program : starts) EXPECT_THAT(outcomeOf(program), HasSubstr(text));
        for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NE(starts[i].stop(SIGTERM), EXIT_SUCCESS);
        EXPECT_EQ(readAndClose(starts.front(), notice), EXIT_FAILURE);
        EXPECT_EQ(everythingIn(data), before);
        EXPECT_FALSE(fs::exists(fs::symlink_status(nothing)));
    }
}

// Once the lock file of a game on a folder that can't be listed is removed, nothing but the save file keeps a
// second start out: it says that the game is already open, as any second start does, and leaves the folder.
TEST_F(OneGamePerDataFolder, AStartPastTheRemovedLockFileOfAGameSaysThatTheGameIsOpen) {
    const auto player = asAPlayerWhere(true, "a game's lock file removed in a folder that can't be listed");
    if (!player) return;
    fs::permissions(data_.path(), static_cast<fs::perms>(0300));
    ChildProcess first = start(data_, {"--language", "en"}, *player);
    ASSERT_THAT(outcomeOf(first), HasSubstr(kLobbyShown));
    fs::remove(data_.path("running.lock"));
    const auto before = storeFiles();
    const DrawnNotice notice = noticeAsDrawn(Language::English);
    ChildProcess second = start(data_, {"--language", "en"}, *player);
    EXPECT_THAT(lineWithOneOf(second, {"held it", kLobbyShown}),
                HasSubstr("another copy of the game held it"));
    EXPECT_EQ(readAndClose(second, notice), EXIT_FAILURE);
    EXPECT_EQ(storeFiles(), before);
    EXPECT_EQ(first.stop(SIGTERM), 0);
}

// The folder taken away while the game plays, and made again by its next save: that folder is the game's
// from then on.
TEST_F(OneGamePerDataFolder, ASecondStartOnTheFolderThatTheGameMadeAgainInPlayIsKeptOut) {
    const TempFolder elsewhere;
    const struct {
        const char* what;
        std::function<void(const TempFolder&)> takeAway;
    } cases[] = {{"removed", [](const TempFolder& data) { fs::remove_all(data.path()); }},
                 {"moved away", [&](const TempFolder& data) {
                      fs::rename(fs::path(data.path()).parent_path(), elsewhere.path("moved"));
                  }}};
    const DrawnNotice notice = noticeAsDrawn(Language::English);
    for (const auto& [what, takeAway] : cases) {
        SCOPED_TRACE(what);
        const TempFolder data;
        SettingsStore(data.path("settings.db"), 0)
            .setString("Detect2024bagItemsString", "[\"s01_key_i.png\"]");
        ChildProcess first = start(data, {"--language", "en"});
        ASSERT_THAT(outcomeOf(first), HasSubstr(kLobbyShown));
        {
            // Choosing a room saves where the list was scrolled to.
            Player player(std::make_shared<LobbyRoad>(), {.beforeTap = [this](Vec2 world) {
                              EXPECT_TRUE(display_.comesToShow(GameWindow::headlessPicture(), 0.02));
                              click(world);
                          }});
            takeAway(data);
            player.open("Detect2024");
        }
        EXPECT_TRUE(eventually([&] { return fs::exists(data.path("settings.db")); }));
        EXPECT_EQ(modeOf(data.path()), 0700);

        ChildProcess second = start(data);
        EXPECT_THAT(outcomeOf(second), HasSubstr(kAlreadyRunning.text.in(Language::English)));
        EXPECT_EQ(readAndClose(second, notice), EXIT_FAILURE);
        EXPECT_EQ(first.stop(SIGTERM), 0);
        EXPECT_EQ(valuesIn(data.path("settings.db")).count("Detect2024bagItemsString"), 1);
        fs::remove_all(elsewhere.path("moved"));
    }
}

// Each folder on the way to the data folder that the game makes is the player's alone, so no other user can
// lock it and keep the game from starting; one that stood keeps its mode.
TEST_F(OneGamePerDataFolder, TheDataFolderThatTheGameMakesWithThoseOnTheWayIsThePlayersAlone) {
    const TempFolder home;
    fs::permissions(home.path(), static_cast<fs::perms>(0755));
    ChildProcess program = start(home.path("share/games/vaultlark"));
    ASSERT_THAT(outcomeOf(program), HasSubstr(kLobbyShown));
    EXPECT_EQ(program.stop(SIGTERM), 0);
    for (const auto& [folder, mode] :
         {std::pair{"", 0755}, {"share", 0700}, {"share/games", 0700}, {"share/games/vaultlark", 0700}}) {
        EXPECT_EQ(modeOf(home.path(folder)), mode) << fmt::format("{:o} for \"{}\"", mode, folder);
    }
}

// A lock file and a data folder of the player's that others have rights on, as an earlier build and then a
// restore from a backup leave them, are the player's still: the game takes them, makes them the player's
// alone, and plays, and the next start goes on from the player's last move.
TEST_F(OneGamePerDataFolder, ALockFileAndAFolderThatOthersHaveRightsOnAreMadeThePlayersAloneAndTheGameSaves) {
    const std::vector<Walkthrough::Step> steps = Walkthrough::of(kRoom).steps;
    const TempFolder data;
    const auto copyStore = [](const TempFolder& from, const TempFolder& to) {
        fs::copy(from.path(), to.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    };
    Player player(std::make_shared<LobbyRoad>(), {.beforeTap = [this](Vec2 world) {
                      EXPECT_TRUE(display_.comesToShow(GameWindow::headlessPicture(), kInPlayTolerance));
                      click(world);
                  }});
    player.quit();
    {
        // The progress that the player brings along.
        Player earlier(std::make_shared<LobbyRoad>());
        earlier.open(kRoom).start().skipOpening();
        playStep(earlier, steps.at(0));
        earlier.quit();
        copyStore(earlier.writableFolder(), data);
        copyStore(earlier.writableFolder(), player.writableFolder());
    }
    data.write("running.lock", "");
    fs::permissions(data.path("running.lock"), static_cast<fs::perms>(0644));
    fs::permissions(data.path(), static_cast<fs::perms>(0755));

    ChildProcess program = start(data);
    ASSERT_THAT(outcomeOf(program), HasSubstr(kLobbyShown));
    player.open(kRoom).start().skipOpening();
    const std::vector<std::string> bagBefore = player.bag();
    playStep(player, steps.at(1));
    const std::vector<std::string> bag = player.bag();
    const auto found = std::ranges::find_if(
        bag, [&](const std::string& item) { return std::ranges::find(bagBefore, item) == bagBefore.end(); });
    ASSERT_NE(found, bag.end()) << "The move brings no new item";
    const std::string& item = *found;
    EXPECT_TRUE(display_.comesToShow(GameWindow::headlessPicture(), kInPlayTolerance));
    EXPECT_EQ(program.stop(SIGTERM), 0);
    player.quit();
    EXPECT_EQ(modeOf(data.path("running.lock")), 0600);
    EXPECT_EQ(modeOf(data.path()), 0700);
    EXPECT_EQ(valuesIn(data.path("settings.db")), valuesIn(player.writableFolder().path("settings.db")));

    ChildProcess again = start(data);
    ASSERT_THAT(outcomeOf(again), HasSubstr(kLobbyShown));
    // The item's large picture only shows if the real bag holds it.
    player.quitAndContinue().viewItem(item);
    EXPECT_TRUE(display_.comesToShow(GameWindow::headlessPicture(), kInPlayTolerance));
    EXPECT_EQ(again.stop(SIGTERM), 0);
}

// A data folder that can't be made, in a folder that the player can't write, as on a read-only disk: nothing
// that any game does can change it, so the game plays, says once that the player's progress could not be
// saved, and leaves the folder as it found it.
TEST_F(OneGamePerDataFolder, OnAFolderThatCantBeMadeTheGamePlaysSaysOnceThatNothingIsSavedAndMakesNothing) {
    const auto asPlayer = asAPlayerWhere(true, "a data folder in a folder that can't be written");
    if (!asPlayer) return;
    const TempFolder home;
    home.write("notes.txt", "the player's own");
    fs::permissions(home.path(), static_cast<fs::perms>(0555));
    const auto before = everythingIn(home);
    const DrawnNotice notice = noticeAsDrawn(Language::English, noticeOf(StoreTrouble::NotSaved), true);

    ChildProcess program = start(home.path("vaultlark"), {"--language", "en"}, *asPlayer);
    ASSERT_THAT(outcomeOf(program), HasSubstr(kLobbyShown));
    {
        Player player(std::make_shared<LobbyRoad>(), {.beforeTap = [this](Vec2 world) {
                          EXPECT_TRUE(display_.comesToShow(GameWindow::headlessPicture(), kInPlayTolerance));
                          click(world);
                      }});
        // Choosing a room saves where the list was scrolled to.
        player.open(kRoom);
        EXPECT_THAT(lineWithOneOf(program, {"could not be saved"}), HasSubstr("will be tried again"));
        ASSERT_TRUE(display_.comesToShow(notice.picture, kTolerance))
            << display_.differenceFrom(notice.picture);
        click(notice.okButton);
        // The game goes on saving as the player plays, and failing; before each tap the window must show what
        // the test player sees, which a second notice would cover.
        player.start().skipOpening();
        playStep(player, Walkthrough::of(kRoom).steps.at(0));
        EXPECT_TRUE(display_.comesToShow(GameWindow::headlessPicture(), kInPlayTolerance));
    }
    EXPECT_EQ(program.stop(SIGTERM), 0);
    const std::string said = program.readAll();
    EXPECT_THAT(said, HasSubstr("could not be saved as the game ended"));
    EXPECT_THAT(said, Not(HasSubstr("will be tried again")));
    EXPECT_EQ(everythingIn(home), before);
    EXPECT_EQ(modeOf(home.path()), 0555);
}

// A start on a folder that another program locks, as a backup tool does while it copies it, can't know who
// holds it: it says that the folder is in use, rather than that the game is open, and ends without touching
// it.
TEST_F(OneGamePerDataFolder, AStartOnAFolderThatAnotherProgramLocksSaysThatItIsInUseAndLeavesItAlone) {
    const FolderLocker backup(data_.path());
    const auto before = everythingIn(data_);
    const DrawnNotice notice = noticeAsDrawn(Language::Japanese, kFolderInUse);
    ChildProcess program = start(data_, {"--language", "ja"});
    const std::string text(kFolderInUse.text.in(Language::Japanese));
    EXPECT_THAT(lineWithOneOf(program, {text, kAlreadyRunning.text.in(Language::Japanese), kLobbyShown}),
                testing::StartsWith("vaultlark: " + text));
    EXPECT_EQ(readAndClose(program, notice), EXIT_FAILURE);
    EXPECT_EQ(everythingIn(data_), before);
}

// A folder swapped while the game plays for one that a second game holds is the second game's: the first
// game's save is not written there until the second has ended, and then puts all of the first game there.
TEST_F(OneGamePerDataFolder, AFolderSwappedInPlayForOneThatASecondGameHoldsIsLeftToItUntilItEnds) {
    const struct {
        const char* what;
        bool isUnlisted;
    } cases[] = {{"a folder", false}, {"a folder that can be written but not listed", true}};
    for (const auto& [what, isUnlisted] : cases) {
        SCOPED_TRACE(what);
        const auto player = asAPlayerWhere(isUnlisted, what);
        if (!player) continue;
        const TempFolder data;
        const TempFolder elsewhere;
        SettingsStore(data.path("settings.db"), 0)
            .setString("Detect2024bagItemsString", "[\"s01_key_i.png\"]");
        const TempFolder swapped;
        SettingsStore(swapped.path("settings.db"), 0).setString("second", "game");
        if (isUnlisted) fs::permissions(swapped.path(), static_cast<fs::perms>(0300));
        ChildProcess second = start(swapped, {"--language", "en"}, *player);
        ASSERT_THAT(outcomeOf(second), HasSubstr(kLobbyShown));
        ChildProcess first = start(data, {"--language", "en"}, *player);
        ASSERT_THAT(outcomeOf(first), HasSubstr(kLobbyShown));
        const auto before = everythingIn(swapped);
        {
            // Choosing a room saves where the list was scrolled to; the first game's window is on top.
            Player player(std::make_shared<LobbyRoad>(), {.beforeTap = [this](Vec2 world) {
                              EXPECT_TRUE(display_.comesToShow(GameWindow::headlessPicture(), 0.02));
                              click(world);
                          }});
            fs::rename(data.path(), elsewhere.path("moved"));
            fs::rename(swapped.path(), data.path());
            player.open("Detect2024");
        }
        EXPECT_THAT(lineWithOneOf(first, {"will be tried again"}), HasSubstr("will be tried again"));
        EXPECT_EQ(everythingIn(data), before);

        const auto inodeOfStore = [&] {
            struct stat status {};
            return stat(data.path("settings.db").c_str(), &status) == 0 ? status.st_ino : 0;
        };
        const ino_t secondGamesStore = inodeOfStore();
        EXPECT_EQ(second.stop(SIGTERM), 0);
        // Tried again by itself, and put in place whole.
        EXPECT_TRUE(eventually([&] { return inodeOfStore() != secondGamesStore; }));
        EXPECT_EQ(first.stop(SIGTERM), 0);
        const auto values = valuesIn(data.path("settings.db"));
        EXPECT_EQ(values.count("Detect2024bagItemsString"), 1);
        EXPECT_EQ(values.count("second"), 0);
    }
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

// So does closing the window: the player gives up on the start, which must not wait on for the save file.
TEST_F(OneGamePerDataFolder, AStartThatWaitsForTheSaveFileEndsAtOnceWhenTheWindowIsClosed) {
    const StoreHolder other(data_.path("settings.db"));
    const auto before = storeFiles();
    ChildProcess program = start(data_);
    display_.askToClose(kWindowTitle);
    const auto closed = Clock::now();
    // The wait begins once the window shows, and would last until well after this.
    const auto ended = endOf(program, kStoreWait + 2s);
    ASSERT_TRUE(ended.has_value()) << "The program still ran " << (kStoreWait + 2s).count()
                                   << " s after the window was closed";
    EXPECT_LT(*ended - closed, 1s) << "ended " << std::chrono::duration<double>(*ended - closed).count()
                                   << " s after the window was closed";
    EXPECT_EQ(program.wait(), 0);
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
