#include "stage/desktop/Desktop.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "stage/desktop/DisplayLoss.h"
#include "stage/desktop/EventLoop.h"
#include "stage/desktop/QuitSignals.h"
#include "stage/desktop/Viewport.h"
#include "stage/services/Log.h"
#include "stage/services/MixerAudio.h"
#include "stage/services/SettingsStore.h"
#include "stage/services/SilentAudio.h"

namespace vaultlark {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

MessageBoxes& connectDevice(Context& context) {
    const RefPtr<MessageBoxes> messages = create<MessageBoxes>();
    director().overlay().addChild(messages);
    context.setDeviceHooks({
        .showMessageBox = [messages](std::string_view text,
                                     std::string_view title) { messages->show(text, title); },
        .keepScreenOn = SDL_DisableScreenSaver,
    });
    return *messages;
}

void quit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

// While the start waits for the save file, nothing else reads the window's events.
bool isQuitAsked() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

// Only a message box is shown, in the director's overlay.
class NoApplication final : public Application {
public:
    bool onLaunch() override { return true; }
    void onBackground() override {}
    void onForeground() override {}
};

// With nothing else running, until the player has closed the last box.
void showUntilDismissed(Window& window, MessageBoxes& messages) {
    NoApplication application;
    messages.whenAllDismissed(quit);
    EventLoop(application, window, messages).run();
}

// The display's loss makes the store's last save while the store is open, which the window's end follows.
class LastSave {
public:
    LastSave(DisplayLoss& loss, SettingsStore& store) : loss_(loss) { loss_.saveLastOf(&store); }
    ~LastSave() { loss_.saveLastOf(nullptr); }
    LastSave(const LastSave&) = delete;
    LastSave& operator=(const LastSave&) = delete;

private:
    DisplayLoss& loss_;
};

}  // namespace

int runOnDesktop(Application& application, const ContextOptions& context, const WindowOptions& window) {
    // From before SDL opens the display until it has closed it.
    DisplayLoss displayLoss;
    const std::unique_ptr<Window> shown = Window::open(window, application.surfaceAttributes());
    if (!shown) return EXIT_FAILURE;
    // Only once the store is open, so that a signal ends the start at once, whatever it waits for. It
    // outlives the context, so that a second signal can't cut the last save short.
    std::optional<QuitSignals> signals;
    ContextOptions options = context;
    options.keepWaitingForStore = [] { return !isQuitAsked(); };
    Context services(std::move(options), makeMixerAudio());
    if (store().wasAbandoned()) return EXIT_SUCCESS;
    const LastSave lastSave(displayLoss, store());
    signals.emplace();
    director().setVisibleSize(visibleSizeFor(window.size.value_or(kComposedSize)));
    if (!window.iconFile.empty()) shown->setIcon(window.iconFile);
    MessageBoxes& messages = connectDevice(services);
    // The player has been told, and the game ends as a second start on the folder does.
    if (store().isHeldElsewhere()) {
        showUntilDismissed(*shown, messages);
        return EXIT_FAILURE;
    }
    if (!application.onLaunch()) {
        logFault("the game could not start");
        return EXIT_FAILURE;
    }
    EventLoop(application, *shown, messages).run();
    return EXIT_SUCCESS;
}

bool showAloneOnDesktop(std::string_view message, std::string_view title, ContextOptions context,
                        WindowOptions window) {
    window.logsWhyItCantOpen = false;
    const DisplayLoss displayLoss;
    const std::unique_ptr<Window> shown = Window::open(window);
    if (!shown) return false;
    const QuitSignals signals;
    context.opensStore = false;
    Context services(std::move(context), std::make_unique<SilentAudio>());
    director().setVisibleSize(visibleSizeFor(window.size.value_or(kComposedSize)));
    if (!window.iconFile.empty()) shown->setIcon(window.iconFile);
    MessageBoxes& messages = connectDevice(services);
    messages.show(message, title);
    showUntilDismissed(*shown, messages);
    return true;
}

std::string defaultWritablePath(std::string_view name) {
    std::string data = environment("XDG_DATA_HOME");
    // A relative one is to be ignored.
    if (!data.starts_with('/'))
        data = (environment("HOME").empty() ? "." : environment("HOME")) + "/.local/share";
    return (std::filesystem::path(data) / name / "").string();
}

std::string programFolder() {
    std::error_code ignored;
    return (std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "").string();
}

Language systemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = environment(variable); !locale.empty())
            return languageOfLocale(locale);
    }
    return Language::English;
}

}  // namespace vaultlark
