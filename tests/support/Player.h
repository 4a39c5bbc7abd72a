// Plays the game as a person would: by touches that go through the real hit-testing, on a stepped clock.
//
//     player.open("Bed").start().skipOpening();
//     player.tap("s00_lamp").selectItem("s00_key_i.png").tap("s01_drawer");
//
// Whatever can't be done throws a `PlayError`. It doesn't depend on the test framework.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/MainScene.h"
#include "stage/desktop/Headless.h"
#include "support/Road.h"
#include "support/TempFolder.h"

namespace vaultlark {

class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Names an item's box in the bag, followed by the item: "bag:key_i.png".
inline constexpr std::string_view kInTheBag = "bag:";

// The folder in which the build lays out "lobby/" and "res/".
std::string builtPackagePath();

struct PlayerOptions {
    Size screen{750, 1334};
    Language language = Language::English;
    std::uint32_t seed = 1;
    std::string packagePath = builtPackagePath();
    std::string certificateFile{};
    // Told of every tap just before it lands.
    std::function<void(Vec2 world)> beforeTap{};
    // And once it has, before any time passes.
    std::function<void()> afterTap{};
};

// What follows a touch: waiting until nothing moves, or no time at all, so as to act in mid-animation.
enum class Then { Settle, Hurry };

class Player {
public:
    explicit Player(std::shared_ptr<Road> road, PlayerOptions options = {});
    // By the direct road.
    Player(DirectRoad::Factory factory, std::string roomFolder, PlayerOptions options = {});
    ~Player();

    // Coming and going

    Player& open(const std::string& roomName);
    Player& start();
    // Taps through the opening dialog and the help panel, if they show.
    Player& skipOpening();
    // Ends the program. The writable folder, with the saved games, stays.
    Player& quit();
    // The same, but the writable folder stays as it is at this moment: nothing is saved on the way out.
    Player& kill();
    // Starts the program anew, after quitting it if it runs.
    Player& relaunch();
    // Relaunches, and continues the room that was opened last.
    Player& quitAndContinue();

    // Touches

    // Taps the top-most showing node of that name, where nothing is in its way.
    Player& tap(std::string_view name, Then then = Then::Settle);
    Player& tap(Node* node, Then then = Then::Settle);
    Player& tapTimes(std::string_view name, int times);
    // Taps that point of the node, in its own coordinates.
    Player& tapAt(std::string_view name, Vec2 local, Then then = Then::Settle);
    // Taps the middle of the node, whatever is there to receive it.
    Player& tapOver(std::string_view name, Then then = Then::Settle);
    // Taps a point given from the screen's top left corner, as a screenshot on a screen of the design size
    // shows it, whatever is there to receive it.
    Player& tapOnScreen(Vec2 fromTopLeft, Then then = Then::Settle);
    // Drags from the middle of one node to that of another, or between two points of the world.
    Player& drag(std::string_view from, std::string_view to, Then then = Then::Settle);
    Player& drag(Vec2 from, Vec2 to, Then then = Then::Settle);

    // Taps the item's box once, after scrolling the bag to it.
    Player& tapItem(const std::string& item, Then then = Then::Settle);
    // Taps it unless it is selected already. Use `tapItem` to combine.
    Player& selectItem(const std::string& item);
    // Selects it, then opens its large picture or its pop-up.
    Player& viewItem(const std::string& item);
    // Does nothing when no large picture shows.
    Player& closePreview();
    // The close button of the top-most pop-up or mini-game.
    Player& closePopup(Then then = Then::Settle);

    // Time

    Player& wait(double seconds);
    Player& step(int frames = 1);
    // Until nothing is pending that ends by itself, or for a minute if something keeps starting anew.
    Player& settle();

    // What the player sees

    bool isInRoom() const;
    MainScene& room() const;
    std::vector<std::string> bag() const;
    // The name of the scene, as it is saved.
    std::string currentScene() const;
    // The top-most pop-up or mini-game, else the scene.
    Node& top() const;
    // Whether a node of that name shows; an item's box in the bag shows where the bag has scrolled to it.
    bool sees(std::string_view name) const;
    bool canTap(std::string_view name) const;
    // The top-most showing node of that name, or else the top-most hidden one.
    template <class T = Node>
    T& node(std::string_view name) const {
        auto* typed = dynamic_cast<T*>(&anyNode(name));
        if (!typed) throw PlayError("The node " + std::string(name) + " is of another kind");
        return *typed;
    }
    // Of a text widget.
    std::string textOf(std::string_view name) const;
    Player& screenshot(const std::string& pngPath);

    Headless& stage() const;
    const TempFolder& writableFolder() const { return writable_; }

private:
    Node& anyNode(std::string_view name) const;
    // The box of an item in the bag as far as the bag has scrolled, or none.
    Node* boxInTheBag(std::string_view name) const;
    Player& tapPoint(Vec2 world, Then then);
    Player& finish(Then then);

    std::shared_ptr<Road> road_;
    PlayerOptions options_;
    TempFolder writable_;
    std::unique_ptr<Headless> stage_;
    std::string roomName_;
};

}  // namespace vaultlark
