// Writes a room's stand-in to a folder that the game can open: write_stand_in ROOM FOLDER
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "lobby/RoomRegistry.h"
#include "stage/scene/Ref.h"
#include "support/standin/StandIn.h"

int main(int argc, char** argv) {
    using namespace vaultlark;
    // The lookup runs only when exactly two arguments came, so argv[1] and argv[2] exist past the
    // check below. A wrong count and an unknown room both leave null here and end in the usage
    // message.
    const RoomClass* roomClass = argc == 3 ? RoomRegistry::find(argv[1]) : nullptr;
    if (!roomClass) {
        fmt::print(stderr, "Usage: write_stand_in ROOM FOLDER, where ROOM is the name of a room class\n");
        return EXIT_FAILURE;
    }
    try {
        standin::StandIn(*roomClass->sheet).copyTo(argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    // No game loop runs in this program, so the pool is drained by hand, once the temporary
    // StandIn is gone.
    drainAutoreleasePool();
    fmt::print("Open it with: vaultlark --content-dir {} --room {}\n", argv[2], argv[1]);
    return EXIT_SUCCESS;
}
