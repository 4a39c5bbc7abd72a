// The game as `cmake --install` lays it out in a prefix of its own: what the desktop's menus and software
// centres read of it, checked by their own tools, and the game started as its menu entry starts it.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "support/GameWindow.h"
#include "support/LobbyRoad.h"
#include "support/Player.h"

namespace vaultlark {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr std::string_view kAppId = VAULTLARK_APP_ID;
// Where the system's hicolor theme says which of its folders hold what.
constexpr const char* kThemeIndex = "/usr/share/icons/hicolor/index.theme";

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The keys of each [group] of a desktop entry or a theme's index.
using KeyFile = std::map<std::string, std::map<std::string, std::string>>;

KeyFile readKeyFile(const fs::path& path) {
    KeyFile groups;
    std::istringstream lines(readFile(path));
    std::string group;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('[') && line.ends_with(']')) {
            group = line.substr(1, line.size() - 2);
        } else if (const auto equals = line.find('=');
                   equals != std::string::npos && !line.starts_with('#')) {
            groups[group][line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return groups;
}

std::vector<std::string> split(const std::string& list, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(list);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

// Width and height from a PNG's header; nothing when the file is no PNG.
std::optional<std::pair<int, int>> pngSize(const fs::path& path) {
    const std::string head = readFile(path).substr(0, 24);
    if (head.size() < 24 || !head.starts_with("\x89PNG\r\n\x1a\n")) return std::nullopt;
    const auto number = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(head[i]);
        return value;
    };
    return std::pair{number(16), number(20)};
}

// The files under the folder that hold any of the texts.
std::vector<fs::path> filesNaming(const fs::path& folder, const std::vector<std::string>& texts) {
    std::vector<fs::path> files;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        const std::string contents = readFile(file.path());
        if (std::ranges::any_of(texts,
                                [&](const auto& text) { return contents.find(text) != std::string::npos; }))
            files.push_back(file.path());
    }
    return files;
}

// How often the text holds the part.
int occurrences(const std::string& text, const std::string& part) {
    int found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

// The long options that a program's help names, such as "--room".
std::set<std::string> longOptionsIn(const std::string& help) {
    std::set<std::string> options;
    std::istringstream words(help);
    for (std::string word; words >> word;) {
        if (word.starts_with("--")) options.insert(word.substr(0, word.find_first_of(",:")));
    }
    return options;
}

// What a program that the test runs says, and how it ends.
std::pair<int, std::string> run(const std::vector<std::string>& command) {
    std::vector<std::string> line{"sh", "-c", "exec \"$@\" 2>&1", "sh"};
    line.insert(line.end(), command.begin(), command.end());
    ChildProcess program(line);
    std::string output = program.readAll();
    return {program.wait(), std::move(output)};
}

class InstalledGame : public testing::Test {
protected:
    void SetUp() override {
        const auto [code, log] =
            run({VAULTLARK_CMAKE, "--install", VAULTLARK_BUILD_FOLDER, "--prefix", prefix_});
        ASSERT_EQ(code, 0) << log;
    }

    fs::path entryFile() const { return prefix_ / "share/applications" / fmt::format("{}.desktop", kAppId); }
    fs::path metainfoFile() const {
        return prefix_ / "share/metainfo" / fmt::format("{}.metainfo.xml", kAppId);
    }
    std::map<std::string, std::string> entry() const { return readKeyFile(entryFile())["Desktop Entry"]; }

    // The one text between <tag> and </tag> of the metainfo, or each of them.
    std::vector<std::string> metainfoValues(const std::string& tag) const {
        const std::string xml = readFile(metainfoFile());
        std::vector<std::string> values;
        const std::string open = "<" + tag;
        for (auto at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
            const auto start = xml.find('>', at) + 1;
            values.push_back(xml.substr(start, xml.find("</" + tag + ">", start) - start));
        }
        return values;
    }

    // The sizes of the icon's files, each of which counts only in a folder that the theme's index lists, at
    // the size that the index gives it.
    std::set<std::string> sizesInTheme(const std::string& icon) const {
        KeyFile theme = readKeyFile(kThemeIndex);
        const auto listed = split(theme["Icon Theme"]["Directories"], ',');
        EXPECT_FALSE(listed.empty()) << kThemeIndex;
        const fs::path themeFolder = prefix_ / "share/icons/hicolor";
        std::set<std::string> sizes;
        for (const auto& file : fs::recursive_directory_iterator(themeFolder)) {
            if (!file.is_regular_file()) continue;
            const std::string folder = file.path().parent_path().lexically_relative(themeFolder).string();
            EXPECT_THAT(listed, Contains(folder)) << file.path();
            EXPECT_EQ(file.path().stem(), icon);
            sizes.insert(sizeOf(file.path(), theme[folder]));
        }
        return sizes;
    }

    // "scalable", or the side that a picture has and that its folder's description gives it.
    static std::string sizeOf(const fs::path& file, std::map<std::string, std::string>& folder) {
        if (file.extension() == ".svg") {
            EXPECT_EQ(folder["Type"], "Scalable") << file;
            return "scalable";
        }
        const int side = folder.contains("Size") ? std::stoi(folder["Size"]) : 0;
        EXPECT_EQ(pngSize(file), std::pair(side, side)) << file;
        return std::to_string(side);
    }

    TempFolder folder_;
    fs::path prefix_ = folder_.path("usr");
};

TEST_F(InstalledGame, PassesTheDesktopsOwnValidators) {
    const std::vector<std::string> checks[] = {{"desktop-file-validate", entryFile()},
                                               {"appstreamcli", "validate", "--no-net", metainfoFile()}};
    for (const auto& check : checks) {
        const auto [code, output] = run(check);
        EXPECT_EQ(code, 0) << output;
        EXPECT_THAT(output, Not(ContainsRegex("warning|W: "))) << check.front();
    }
}

// What the validators don't ask for.
TEST_F(InstalledGame, ItsEntrySpeaksTheGamesLanguagesAndListsItAmongGames) {
    const auto keys = entry();
    for (const char* key : {"Name", "GenericName", "Comment"}) {
        for (const char* language : {"", "[zh_CN]", "[zh_TW]", "[ja]", "[ko]"})
            EXPECT_TRUE(keys.contains(key + std::string(language))) << key << language;
    }
    EXPECT_THAT(split(keys.at("Categories"), ';'), Contains("Game"));
}

// Every text that software centres show, in each language of its summary: the description's paragraphs and
// points, and the screenshots' captions.
TEST_F(InstalledGame, ItsMetainfoSpeaksTheLanguagesOfItsSummaryThroughout) {
    const std::string xml = readFile(metainfoFile());
    const std::string shown = xml.substr(0, xml.find("<releases>"));
    for (const std::string tag : {"summary", "p", "li", "caption"}) {
        const int english = occurrences(shown, "<" + tag + ">");
        EXPECT_GT(english, 0) << tag;
        std::map<std::string, int> translated;
        for (const char* language : {"zh_CN", "zh_TW", "ja", "ko"})
            translated[language] = occurrences(shown, fmt::format("<{} xml:lang=\"{}\">", tag, language));
        EXPECT_THAT(translated, Each(testing::Pair(testing::_, english))) << tag;
    }
}

TEST_F(InstalledGame, TheIconThatItsEntryNamesIsInTheThemeAtEverySize) {
    const std::string icon = entry().at("Icon");
    EXPECT_EQ(icon, kAppId);
    EXPECT_THAT(sizesInTheme(icon),
                IsSupersetOf({"16", "24", "32", "48", "64", "128", "256", "512", "scalable"}));
}

TEST_F(InstalledGame, ItsMetainfoNamesTheEntryTheIconAndTheScreenshotsThatTheBuildTook) {
    EXPECT_THAT(metainfoValues("launchable"), ElementsAre(entryFile().filename().string()));
    EXPECT_THAT(metainfoValues("icon"), ElementsAre(entry().at("Icon")));
    const auto images = metainfoValues("image");
    EXPECT_FALSE(images.empty());
    for (const std::string& url : images) {
        const fs::path shot = fs::path(VAULTLARK_BUILD_FOLDER) / "screenshots" / fs::path(url).filename();
        EXPECT_TRUE(url.starts_with("https://")) << url;
        EXPECT_TRUE(pngSize(shot).has_value()) << shot;
    }
}

// A distribution asks for one of every program that it installs. It must read cleanly and tell of every
// option that the program takes.
TEST_F(InstalledGame, HasAManualPageForItsOptions) {
    const fs::path page = prefix_ / "share/man/man6/vaultlark.6";
    const auto reading = run({"env", "LC_ALL=C.UTF-8", "MANWIDTH=100", "man", "--warnings", "-l", page});
    const std::string& text = reading.second;
    EXPECT_EQ(reading.first, 0) << text;
    EXPECT_THAT(text, Not(ContainsRegex("warning|error|can't|cannot"))) << text;
    EXPECT_THAT(text, ContainsRegex("^VAULTLARK\\(6\\)"));

    const auto [helpCode, help] = run({prefix_ / "bin/vaultlark", "--help"});
    ASSERT_EQ(helpCode, 0) << help;
    const std::set<std::string> options = longOptionsIn(help);
    EXPECT_THAT(options, IsSupersetOf({"--room", "--language", "--size", "--data-dir"}));
    std::vector<std::string> untold;
    std::ranges::copy_if(options, std::back_inserter(untold),
                         [&](const std::string& option) { return text.find(option) == std::string::npos; });
    EXPECT_THAT(untold, IsEmpty()) << text;
}

TEST_F(InstalledGame, StartsAsItsEntrySaysAfterThePrefixHasBeenMoved) {
    const fs::path moved = folder_.path("elsewhere");
    fs::rename(prefix_, moved);
    // The program itself may keep the build's folder in its debugging information.
    EXPECT_THAT(filesNaming(moved / "share", {VAULTLARK_BUILD_FOLDER, VAULTLARK_SOURCE_FOLDER}), IsEmpty());

    const auto keys = readKeyFile(moved / "share/applications" / entryFile().filename())["Desktop Entry"];
    EXPECT_TRUE(fs::is_regular_file(moved / "bin" / keys.at("TryExec"))) << keys.at("TryExec");
    // The menu finds the program on the path, as it does in a prefix such as /usr/local.
    std::vector<std::string> command{"env", fmt::format("PATH={}:/usr/bin:/bin", (moved / "bin").string())};
    std::ranges::copy(split(keys.at("Exec"), ' '), std::back_inserter(command));

    {
        const Player player{std::make_shared<LobbyRoad>()};
        const GameWindow window;
        const TempFolder data;
        ChildProcess game = window.startCommand(command, data);
        window.await(GameWindow::headlessPicture(), 0.02);
        EXPECT_EQ(game.stop(SIGTERM), 0);
    }
    // That lobby was the prefix's own, and not the build's.
    const fs::path content = moved / "share/vaultlark";
    fs::rename(content, moved / "share/elsewhere");
    const auto [code, output] = run(command);
    EXPECT_NE(code, 0);
    EXPECT_THAT(output, HasSubstr(fs::weakly_canonical(content).string() + " holds no lobby/ folder"));
}

}  // namespace
}  // namespace vaultlark
