#include "lobby/RoomRegistry.h"

namespace vaultlark {
namespace rooms {

const RoomClass kClasses[] = {
    // First series

    // Second series

    // Third series

    // Fourth series

    // Fifth series
    describe<class Bed>(),

    // Sixth series
    describe<class FireStation>(), describe<class Spa2022>(), describe<class Ship2022>(),
    describe<class Farm>(), describe<class Police2022>(), describe<class Circus>(),
    describe<class ThaiLand>(), describe<class Lamian>(), describe<class Museum2022>(),
    describe<class Sushi2022>(), describe<class Halloween2022>(), describe<class CatCafe>(),
    describe<class Leaf>(), describe<class Studio>(), describe<class Bath>(), describe<class Bake2022>(),
    describe<class Beauty>(), describe<class Xmas2022>(), describe<class Kongfu>(),
    describe<class NewYear2023>(), describe<class Instrument>(), describe<class Pirate>(),
    describe<class Casino>(), describe<class Wedding2023>(), describe<class Tea2023>(),
    describe<class Desert>(), describe<class TeaRoom>(), describe<class GameCenter>(),

    // Seventh series

    // Eighth series
    describe<class Nimbrel2023>(),

    // Ninth series
};

}  // namespace rooms

std::span<const RoomClass> RoomRegistry::all() {
    return rooms::kClasses;
}

const RoomClass* RoomRegistry::find(std::string_view name) {
    for (const RoomClass& roomClass : all()) {
        if (roomClass.name == name) return &roomClass;
    }
    return nullptr;
}

}  // namespace vaultlark
