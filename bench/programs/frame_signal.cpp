// Preloaded into a program, this prints a line once its first frame is shown. So the game is timed as it
// ships.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <utility>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, __func__));
    static bool hasSignalled = false;
    present(renderer);
    if (std::exchange(hasSignalled, true)) return;
    std::puts("shown");
    std::fflush(stdout);
}
