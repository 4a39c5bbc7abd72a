/*
 * Keeps one `Services` object behind the plain pointer `current` and lets the free functions reach
 * into it. The `Context` constructor makes the object and then opens the store if the options ask
 * for it; the destructor ends the director and drains the autorelease pool before it deletes the
 * object. Calling an accessor outside that span logs a fault and aborts. Messages shown before a
 * hook exists wait in the services until `setDeviceHooks` delivers them.
 */
#include "stage/services/Context.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "stage/loading/ParsedFiles.h"
#include "stage/render/Picture.h"
#include "stage/scene/Director.h"
#include "stage/services/Files.h"
#include "stage/services/Log.h"
#include "stage/services/SettingsStore.h"

namespace vaultlark {
namespace {

constexpr const char* kSettingsFile = "settings.db";

// Owns its strings, because `showMessageBox` receives views that may be gone by the time a hook is
// set.
struct Message {
    std::string text;
    std::string title;
};

// Members are destroyed from the last to the first, so each may use those above it.
struct Services {
    Services(ContextOptions givenOptions, std::unique_ptr<Audio> givenAudio)
        : options(std::move(givenOptions)),
          random(options.seed ? *options.seed : std::random_device()()),
          files(options.packagePath, options.writablePath),
          audio(std::move(givenAudio)) {}

    // Must stay above `random` and `files`, whose initializers read it.
    ContextOptions options;
    std::mt19937 random;
    DeviceHooks hooks;
    std::vector<Message> waitingMessages;
    Files files;
    std::unique_ptr<Audio> audio;
    // Stays empty when `opensStore` is false, which is what `hasStore` reports.
    std::optional<SettingsStore> store;
    PictureCache pictures;
    ParsedFiles parsedFiles;
    Director director;
};

// Owned by the context. A plain pointer, since it must stay set while the services are destroyed.
Services* current = nullptr;

[[noreturn]] void abortWith(std::string_view mistake) {
    writeLog(LogLevel::Fault, mistake);
    std::abort();
}

Services& services() {
    if (!current) abortWith("a service was used while there is no context");
    return *current;
}

}  // namespace

Context::Context(ContextOptions options, std::unique_ptr<Audio> audio) {
    if (current) abortWith("a second context was made while the first exists");
    // `current` is set before the store is opened, since `files()` on the next lines already goes
    // through it.
    current = new Services(std::move(options), std::move(audio));
    if (!current->options.opensStore) return;
    createFolders(files().writablePath());
    current->store.emplace(files().writablePath() + kSettingsFile, current->options.secondsToWaitForStore,
                           current->options.keepWaitingForStore, current->options.folderLock);
}

Context::~Context() {
    // Whoever set the hooks is on the way out too.
    current->hooks = {};
    // The director ends and the pool is drained while every service still exists, so whatever is
    // released here can still call the accessors.
    director().end();
    drainAutoreleasePool();
    delete current;
    current = nullptr;
}

void Context::setDeviceHooks(DeviceHooks hooks) {
    current->hooks = std::move(hooks);
    // The list is emptied before the first message is shown. With a hook set, each goes straight
    // to it; without one, `showMessageBox` queues them again in the same order.
    for (const Message& message : std::exchange(current->waitingMessages, {})) {
        showMessageBox(message.text, message.title);
    }
}

const ContextOptions& contextOptions() {
    return services().options;
}

Director& director() {
    return services().director;
}

PictureCache& pictures() {
    return services().pictures;
}

ParsedFiles& parsedFiles() {
    return services().parsedFiles;
}

bool hasStore() {
    return services().store.has_value();
}

SettingsStore& store() {
    if (!services().store) abortWith("the store was used in a context that has none");
    return *services().store;
}

Files& files() {
    return services().files;
}

Audio& audio() {
    return *services().audio;
}

Language currentLanguage() {
    return contextOptions().language;
}

std::uint32_t randomNumber() {
    return static_cast<std::uint32_t>(services().random());
}

double wallClockSeconds() {
    // With a start of 1000 and a director time of 2.5, the result is 1002.5, however fast real
    // time passes.
    if (const auto start = contextOptions().wallClockStart) return *start + director().now();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void showMessageBox(std::string_view message, std::string_view title) {
    if (const auto& show = services().hooks.showMessageBox) return show(message, title);
    services().waitingMessages.push_back({std::string(message), std::string(title)});
}

void keepScreenOn() {
    if (const auto& keepOn = services().hooks.keepScreenOn) keepOn();
}

}  // namespace vaultlark
