// Reads the options and runs the game in a window.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <sstream>

#include "lobby/AppEntry.h"
#include "stage/desktop/Desktop.h"
#include "stage/services/Files.h"
#include "stage/services/HttpClient.h"
#include "stage/services/InstanceLock.h"

namespace vaultlark {
namespace {

// parseSize tests and the help text of --size both read these two bounds, so a change here reaches
// both.
constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;

struct Options {
    LaunchOptions launch;
    std::string language;
    std::string size;
    std::string dataDir;
    std::string contentDir;
};

// Reads two whole numbers with an x between them: "750x1334" gives a width of 750 and a height of
// 1334. "1334x750" is refused because it is wider than high, while the square "800x800" passes. An
// empty text gives no size.
std::optional<Size> parseSize(const std::string& text) {
    std::istringstream input(text);
    int width = 0;
    int height = 0;
    char times = 0;
    // The input must be used up by the height, so "750x1334px" fails: the p stops the number
    // before the end is reached. A number too large for int fails too, because the stream then
    // sets its fail bit.
    if (!(input >> width >> times >> height) || times != 'x' || !input.eof()) return std::nullopt;
    // Two bounds are enough for both sides, since the height is at least the width: a width from
    // 200 up implies such a height, and a height up to 8192 implies such a width.
    if (width < kShortestSide || height < width || height > kLongestSide) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

// Turns a yes-or-no test into a CLI11 validator, which takes an empty answer as a pass and other
// text as the error to show. The test is a plain function pointer, so a lambda given here can't
// capture anything.
CLI::Validator expect(std::string what, bool (*holds)(const std::string&)) {
    const auto check = [what = std::move(what), holds](const std::string& value) {
        return holds(value) ? std::string() : fmt::format("\"{}\" is not {}", value, what);
    };
    return {check, ""};
}

// The parser would say "At Most 1 required but received 2" of an option that is given twice.
std::string explainFailure(const CLI::App* app, const CLI::Error& error) {
    // This looks at the options before the error, so a repeated option is named even if the parser
    // failed over something else.
    for (const CLI::Option* option : app->get_options()) {
        if (option->get_expected_max() == 1 && option->count() > 1) {
            return fmt::format(
                "{}: given {} times, but takes one {}\nRun with --help for more information.\n",
                option->get_name(), option->count(), option->get_type_name());
        }
    }
    return CLI::FailureMessage::simple(app, error);
}

// The app keeps references to the fields of options, so options must live until parsing is done. A
// check runs on a given value; an option that is left out keeps its empty string, which run takes
// as the sign to use a default.
void declareOptions(CLI::App& app, Options& options) {
    app.failure_message(explainFailure);
    app.add_option("--room", options.launch.room, "Open this room at once, such as Detect2024")
        ->type_name("NAME")
        ->check(expect("a room name", [](const std::string& name) { return isPlainName(name); }));
    app.add_option("--language", options.language, "The language (default: the locale's)")
        ->type_name("CODE")
        ->check(CLI::IsMember({"en", "zh", "ja", "ko"}));
    app.add_option("--size", options.size, "The window's size (default: one that fits the screen)")
        ->type_name("WxH")
        ->check(expect(fmt::format("a portrait size with sides from {} to {}, such as 750x1334",
                                   kShortestSide, kLongestSide),
                       [](const std::string& size) { return parseSize(size).has_value(); }));
    // An empty folder name is refused because run could not tell it from a missing option and
    // would quietly use the default folder.
    app.add_option("--data-dir", options.dataDir,
                   "Where saves and downloads go (default: $XDG_DATA_HOME/vaultlark)")
        ->type_name("DIR")
        ->check(expect("a folder", [](const std::string& folder) { return !folder.empty(); }));
    app.add_option("--content-dir", options.contentDir, "The folder that holds lobby/ and res/")
        ->type_name("DIR")
        ->check(expect("a folder", [](const std::string& folder) { return !folder.empty(); }));
    app.add_option("--content-url", options.launch.contentUrl,
                   "The HTTPS server to fetch missing rooms from (plain http:// only on this machine)")
        ->type_name("URL")
        ->check(expect("an address beginning with https://, or http:// to this machine",
                       [](const std::string& url) { return mayFetchFrom(url); }));
}

// The path is made absolute before it is resolved, so the result does not depend on the working
// directory later. weakly_canonical accepts a tail that does not exist yet, as a new data folder
// may not. Other failures throw and end in main's handler.
std::string fullPath(const std::filesystem::path& path) {
    return std::filesystem::weakly_canonical(std::filesystem::absolute(path)).string();
}

bool holdsContent(const std::filesystem::path& folder) {
    // With an error code passed in, a folder that is missing or can't be read counts as holding no
    // content instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_directory(folder / "lobby", ignored);
}

// In the build folder the content lies beside the program; once installed, in the data folder.
std::filesystem::path defaultContentFolder() {
    // The second choice is returned untested, since run tests whichever folder it ends up with.
    const std::filesystem::path beside = programFolder();
    return holdsContent(beside) ? beside : beside / VAULTLARK_CONTENT_FROM_PROGRAM;
}

// Says why the start is kept out on the terminal and, where there is a display, in a window, and ends.
int tellKeptOut(const FixedNotice& notice, const ContextOptions& context, const WindowOptions& window) {
    const std::string_view text = notice.text.in(context.language);
    fmt::print(stderr, "vaultlark: {} ({})\n", text, context.writablePath);
    showAloneOnDesktop(text, notice.title.in(context.language), context, window);
    return EXIT_FAILURE;
}

int run(const Options& options) {
    ContextOptions context{
        .packagePath =
            fullPath(options.contentDir.empty() ? defaultContentFolder().string() : options.contentDir),
        .writablePath =
            fullPath(options.dataDir.empty() ? defaultWritablePath("vaultlark") : options.dataDir),
        .language = options.language.empty() ? systemLanguage() : languageOfLocale(options.language)};
    if (!holdsContent(context.packagePath)) {
        fmt::print(stderr, "{} holds no lobby/ folder: name the game's content with --content-dir\n",
                   context.packagePath);
        return EXIT_FAILURE;
    }
    // The validator has already refused a malformed size, so an absent one here means that --size
    // was not given.
    const WindowOptions window{
        .title = "Vaultlark_Xmas", .iconFile = "lobby/app_icon.png", .size = parseSize(options.size)};
    // The one guard of the folder, held from before the store is opened until the game has ended.
    InstanceLock lock(context.writablePath);
    if (lock.state() == InstanceLock::State::HeldElsewhere)
        return tellKeptOut(kAlreadyRunning, context, window);
    if (lock.state() == InstanceLock::State::HeldByUnknown) return tellKeptOut(kFolderInUse, context, window);
    if (lock.state() == InstanceLock::State::Unguarded)
        return tellKeptOut(folderUnguarded(lock.fault()), context, window);
    // The context holds the address of a local, so lock must stay in this scope until runOnDesktop
    // returns. The application is declared after the lock and is therefore destroyed before it.
    context.folderLock = &lock;
    AppEntry application(options.launch);
    return runOnDesktop(application, context, window);
}

}  // namespace
}  // namespace vaultlark

int main(int argc, char** argv) try {
    CLI::App app("Vaultlark: a collection of escape rooms.", "vaultlark");
    vaultlark::Options options;
    vaultlark::declareOptions(app, options);
    // On a parse error, and after --help, this macro returns from main with the parser's exit
    // code, so run gets options that have passed their checks.
    CLI11_PARSE(app, argc, argv);
    return vaultlark::run(options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "vaultlark: %s\n", error.what());
    return EXIT_FAILURE;
}
