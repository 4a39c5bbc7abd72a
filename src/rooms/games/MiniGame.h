// The base of every mini-game and effect. An object serves one opening of its pop-up and is owned by it, so a
// reopened game starts afresh, and callbacks on the pop-up's nodes may capture `this`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/common/RoomSheet.h"
#include "stage/scene/Node.h"

namespace vaultlark {

class MainScene;

// A pop-up or scene that has just been shown.
struct Opening {
    MainScene& room;
    Node& root;
    std::string name;
};

class MiniGame : public RefCounted {
public:
    explicit MiniGame(Opening opening) : opening_(std::move(opening)) {}

    // Starts the game, unless the constructor missed a node that it needs.
    bool init() final;

protected:
    // Wires the nodes. Timers and actions go on the pop-up's own nodes, so that they end with it.
    virtual void start() = 0;

    MainScene& room() const { return opening_.room; }
    Node& root() const { return opening_.root; }
    const std::string& name() const { return opening_.name; }

    // For the constructor: a node at or below `under` that the game can't do without. The first miss is
    // logged.
    template <class T = Node>
    T* need(Node* under, std::string_view nodeName) {
        T* node = find<T>(under, nodeName);
        if (!node) reportMissing(nodeName);
        return node;
    }

    // The nodes named `prefix` + 0 up to `prefix` + (count - 1).
    template <class T = Node>
    std::vector<T*> needEach(Node* under, const std::string& prefix, int count) {
        std::vector<T*> nodes;
        nodes.reserve(count);
        for (int i = 0; i < count; ++i) nodes.push_back(need<T>(under, prefix + std::to_string(i)));
        return nodes;
    }

    // For the constructor: a node that only one part of the game needs, such as a decoration or one of
    // several buttons. A miss is logged, and the game starts without that part. A missing `under` was logged
    // already.
    template <class T = Node>
    T* want(Node* under, std::string_view nodeName) const {
        T* node = find<T>(under, nodeName);
        if (!node && under) reportMissingPart(nodeName);
        return node;
    }

    template <class T = Node>
    std::vector<T*> wantEach(Node* under, const std::string& prefix, int count) const {
        std::vector<T*> nodes;
        nodes.reserve(count);
        for (int i = 0; i < count; ++i) nodes.push_back(want<T>(under, prefix + std::to_string(i)));
        return nodes;
    }

    // Reports a win: runs the panel's script on the pop-up, with the panel as its sender.
    void runScriptOf(Node& panel) const;
    // Plays one of the pop-up's animations once.
    void play(const std::string& animation, const Callback& then = {}) const;
    // A repeating timer on one of the game's nodes that also ends with the room's next scene change, even one
    // whose scene doesn't load.
    void scheduleUntilSceneChange(Node& node, const std::string& key, float intervalSeconds,
                                  Callback tick) const;
    // Loops an animation of that scene file on the node, as an action with that tag.
    static void loop(Node& node, const std::string& sceneName, std::string_view animation, int tag = 0);

private:
    void reportMissing(std::string_view nodeName);
    void reportMissingPart(std::string_view nodeName) const;

    Opening opening_;
    bool hasItsNodes_ = true;
};

// Sets a game up on the node that the engine has shown under `name`, if its scene file loaded.
template <class Game, class... Setup>
void attach(MainScene& room, Node* root, const std::string& name, const Setup&... setup) {
    if (!root) return;
    if (Game* game = create<Game>(Opening{room, *root, name}, setup...)) root->keep(game);
}

// A game whose `RoomState` outlives each opening is given a pointer to the room's, after its setup.
template <class Game, const auto&... kSetup>
std::function<void(Node&)> setUpEachOpening(MainScene& room, const char* name) {
    if constexpr (requires { typename Game::RoomState; }) {
        auto kept = std::make_shared<typename Game::RoomState>();
        return [&room, name, kept](Node& root) { attach<Game>(room, &root, name, kSetup..., kept.get()); };
    } else {
        return [&room, name](Node& root) { attach<Game>(room, &root, name, kSetup...); };
    }
}

// A room sheet's entry for a game on the mini-game `name`, made with the constants `kSetup`.
template <class Game, const auto&... kSetup>
constexpr GameSlot game(const char* name) {
    return {name, &setUpEachOpening<Game, kSetup...>};
}

}  // namespace vaultlark
