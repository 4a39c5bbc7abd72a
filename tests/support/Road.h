// How the test player gets into a room.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Navigator.h"

namespace vaultlark {

class MainScene;
class Player;
class Scene;

class Road {
public:
    virtual ~Road() = default;

    // The program has just been started, on a fresh stage.
    virtual void launch(Player& player) = 0;
    // Up to where the room can be started, such as its title scene.
    virtual void open(Player& player, const std::string& roomName) = 0;
    // Starts or continues the room that was opened.
    virtual void start(Player& player, const std::string& roomName) = 0;
    // The stage is about to go.
    virtual void quit() = 0;
};

// Straight into the room, without the lobby. Every way out of it leads to an empty scene.
class DirectRoad : public Road, private Navigator {
public:
    using Factory = std::function<MainScene*(const std::string& roomName)>;

    // Makes a scene that holds the room, and names the room itself.
    using SceneMaker = std::function<Scene*(const std::string& roomName)>;

    // Without a folder, a room's files are those that were built for it: "res/" and its name.
    explicit DirectRoad(Factory factory, std::string roomFolder = {});
    DirectRoad(SceneMaker sceneMaker, std::string roomFolder);

    void launch(Player& player) override;
    void open(Player& player, const std::string& roomName) override;
    // The room's display name is its name, and its icon "icon.png".
    void start(Player& player, const std::string& roomName) override;
    void quit() override;

    // The ways out that were taken: "loading DISPLAY ICON", "title ROOM DISPLAY ICON" or "featured".
    const std::vector<std::string>& exits() const { return exits_; }

private:
    void openLoadingScene(const std::string& displayName, const std::string& iconName) override;
    void openTitleScene(const std::string& roomName, const std::string& displayName,
                        const std::string& iconName) override;
    void openFeaturedRoom() override;
    void leave(std::string exit);

    Factory factory_;
    SceneMaker sceneMaker_;
    std::string roomFolder_;
    std::vector<std::string> exits_;
};

}  // namespace vaultlark
