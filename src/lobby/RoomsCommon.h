// The room for names that have no class: it reads its data from the file "NAME_sets" in the room's folder.
#pragma once

#include "rooms/common/RoomFrame.h"

namespace vaultlark {

class RoomsCommon final : public LastPosRoom {
public:
    // The room of that name, or none when it can't start.
    static RoomsCommon* create(const std::string& roomName);
    // A new scene that holds the room of the empty name, which reads the file "_sets"; none when it can't
    // start.
    static Scene* createScene();

    using MainScene::init;
    // Names the room, then starts it as every room starts. False when it can't.
    bool init(const std::string& roomName);

    void setupStaticVars() override;
    void dealClickAbledNodes(Node* node, const std::string& name) override;

    // The room's name, which it reads its data file by. Set before the room starts.
    const std::string& getLocalName() const { return localName_; }
    void setLocalName(std::string name) { localName_ = std::move(name); }
    // The node whose showing starts the ending; empty when the room has none. The data file names it, and a
    // new name counts from the next node shown.
    const std::string& getEndSceneName() const { return endSceneName_; }
    void setEndSceneName(std::string name) { endSceneName_ = std::move(name); }

private:
    void readDataFile();
    void readFlow(const JsonValue& flow);

    std::string localName_;
    std::string endSceneName_;
};

}  // namespace vaultlark
