/*
 * Turns SIGTERM and SIGINT into SDL quit events: the handler just posts a semaphore, and a thread
 * that waits on it pushes the event.
 */
#include "stage/desktop/QuitSignals.h"

#include <SDL.h>
#include <semaphore.h>

#include <csignal>

namespace vaultlark {
namespace {

sem_t signalled;

void handleWith(void (*handler)(int)) {
    std::signal(SIGTERM, handler);
    std::signal(SIGINT, handler);
}

}  // namespace

QuitSignals::QuitSignals() {
    sem_init(&signalled, 0, 0);
    relay_ = std::jthread([](const std::stop_token& stop) {
        while (sem_wait(&signalled) != 0) continue;
        if (stop.stop_requested()) return;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    handleWith([](int /*signal*/) { sem_post(&signalled); });
}

QuitSignals::~QuitSignals() {
    handleWith(SIG_DFL);
    // Before the post, because the woken thread looks at the stop request to tell an ending from a
    // signal.
    relay_.request_stop();
    sem_post(&signalled);
}

}  // namespace vaultlark
