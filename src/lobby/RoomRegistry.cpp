/*
 * Keeps the table of rooms that have their own class and finds one by name. The table is a
 * constant array that all() hands out as a span, and find walks that same span, so both see the
 * same entries. A room is known because its line stands in the table; nothing adds to it while the
 * program runs. A name that find doesn't know is an ordinary result and not a failure: makeRoom
 * then turns to RoomsCommon, as it also does when a known class can't make its room.
 */
#include "lobby/RoomRegistry.h"

namespace vaultlark {
namespace rooms {

// The word class in each line declares the room's class on the spot, so this table needs no room's
// header. The class belongs to the namespace around it, as in vaultlark::rooms::Bed: the table has
// to stay in rooms, and the classes have to be defined there too. An unnamed namespace wouldn't
// do, as its classes would belong to this source file alone. The array's size follows from its
// lines, so a new room takes one line and no count. The headings only group the lines, and two of
// them have none.
const RoomClass kClasses[] = {
    // First series
    describe<class Baby2019>(),
    describe<class School2019>(),
    describe<class Summer2019>(),
    describe<class Sakura2020>(),
    describe<class Pudao2019>(),
    describe<class Moon2019>(),
    describe<class Summer>(),
    describe<class Halloween>(),
    describe<class Hanabi>(),
    describe<class NewYear2019>(),
    describe<class Sleepy2019>(),
    describe<class LoveStory>(),
    describe<class NightPark>(),
    describe<class FathersDay>(),
    describe<class CandyShop>(),

    // Second series
    describe<class Halloween2019>(),
    describe<class Hohoho1>(),
    describe<class Hohoho2>(),
    describe<class NewYear2020>(),
    describe<class Cindy2020>(),
    describe<class Quiz2020>(),
    describe<class Wedding2020>(),
    describe<class Camping>(),
    describe<class ScreamHouse>(),
    describe<class Hohoho3>(),
    describe<class NewYear2021>(),
    describe<class Office2020>(),
    describe<class Island2020>(),
    describe<class Wolf2020>(),
    describe<class Castle>(),

    // Third series

    // Fourth series

    // Fifth series
    describe<class Hongbai>(),
    describe<class Bed>(),
    describe<class Wang>(),
    describe<class Winter2022>(),
    describe<class ArtShow>(),
    describe<class Inch>(),
    describe<class Bar2022>(),
    describe<class Alice2022>(),
    describe<class TaoTaiLang>(),
    describe<class Wenhuaji>(),
    describe<class Liyuqi>(),
    describe<class Metro2022>(),
    describe<class Camping2022>(),
    describe<class Hawaii>(),
    describe<class Qixi2022>(),
    describe<class Summer2022>(),
    describe<class Wangba2022>(),

    // Sixth series
    describe<class FireStation>(),
    describe<class Spa2022>(),
    describe<class Ship2022>(),
    describe<class Farm>(),
    describe<class Police2022>(),
    describe<class Circus>(),
    describe<class ThaiLand>(),
    describe<class Lamian>(),
    describe<class Museum2022>(),
    describe<class Sushi2022>(),
    describe<class Halloween2022>(),
    describe<class CatCafe>(),
    describe<class Leaf>(),
    describe<class Studio>(),
    describe<class Bath>(),
    describe<class Bake2022>(),
    describe<class Beauty>(),
    describe<class Xmas2022>(),
    describe<class Kongfu>(),
    describe<class NewYear2023>(),
    describe<class Instrument>(),
    describe<class Pirate>(),
    describe<class Casino>(),
    describe<class Wedding2023>(),
    describe<class Tea2023>(),
    describe<class Desert>(),
    describe<class TeaRoom>(),
    describe<class GameCenter>(),

    // Seventh series
    describe<class Ninja>(),
    describe<class Hospital>(),
    describe<class Kendo>(),
    describe<class Lab2023>(),
    describe<class Onsen>(),
    describe<class Photo>(),
    describe<class Mother2023>(),
    describe<class Panda>(),
    describe<class Senko>(),
    describe<class HomeRun>(),
    describe<class Cake2023>(),
    describe<class Garten2023>(),
    describe<class Market>(),
    describe<class GYM2023>(),
    describe<class Beach2023>(),
    describe<class House2023>(),
    describe<class West2023>(),
    describe<class Dog>(),
    describe<class Art2023>(),
    describe<class Pottery>(),

    // Eighth series
    describe<class Dock2023>(),
    describe<class Dino2023>(),
    describe<class Korea2023>(),
    describe<class Toy2023>(),
    describe<class Skate2023>(),
    describe<class Moon2023>(),
    describe<class Live2023>(),
    describe<class Nimbrel2023>(),
    describe<class Book2023>(),
    describe<class Cloth2023>(),
    describe<class Halloween2023>(),
    describe<class Monv2023>(),
    describe<class Xiaoren2023>(),
    describe<class Dungeon2023>(),
    describe<class Factory2023>(),
    describe<class Roytei2023>(),
    describe<class Garage2023>(),
    describe<class Xmas2023>(),
    describe<class Stone2023>(),

    // Ninth series
    describe<class Arctic2024g>(),
    describe<class ChunYun2024>(),
    describe<class Aqua2024>(),
    describe<class Train2024>(),
    describe<class Hamburger2024g>(),
    describe<class Love2024>(),
    describe<class Mine2024>(),
    describe<class WeekEnd2024>(),
    describe<class Pigs2024>(),
    describe<class Rapunzel2024>(),
    describe<class School2024>(),
    describe<class Sakura2024>(),
    describe<class Cook2024>(),
    describe<class LongGong2024>(),
    describe<class Fox2024>(),
    describe<class Viking2024>(),
    describe<class Part2024>(),
    describe<class GYM2024>(),
    describe<class Secret2024>(),
    describe<class Garden2024>(),
    describe<class Rain2024>(),
    describe<class Store2024>(),
    describe<class Den2024>(),
    describe<class Water2024>(),
    describe<class Cafe2024>(),
    describe<class Qixi2024>(),
    describe<class Wine2024>(),
    describe<class Lib2024>(),
    describe<class Camp2024>(),
    describe<class Farm2024>(),
    describe<class Vegas2024>(),
    describe<class Desert2024>(),
    describe<class Iza2024>(),
    describe<class Makeup2024>(),
    describe<class Temple2024>(),
};

}  // namespace rooms

// The span points at the table itself and copies nothing. The table lasts as long as the program,
// so a caller may keep the span or a pointer to an entry.
std::span<const RoomClass> RoomRegistry::all() {
    return rooms::kClasses;
}

const RoomClass* RoomRegistry::find(std::string_view name) {
    for (const RoomClass& roomClass : all()) {
        // Whole texts are compared, with upper and lower case apart: "Summer" doesn't match an
        // entry named "Summer2019", and "bed" doesn't match "Bed". If two entries shared a name,
        // the first would be found.
        if (roomClass.name == name) return &roomClass;
    }
    // Detect2024 from the built-in records ends up here, as the table has no class for it, while
    // Police2022, FireStation and Bed have theirs.
    return nullptr;
}

}  // namespace vaultlark
