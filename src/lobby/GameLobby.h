// The first scene, and the one that every room returns to: the list of rooms and a small menu.
#pragma once

#include "lobby/RoomRecord.h"
#include "stage/scene/Node.h"

namespace vaultlark {

class ScrollView;

class GameLobby final : public Layer {
public:
    static Scene* createScene();

    bool init() override;
    // Builds the list anew from a JSON array of room records.
    void updateScene(const JsonValue& records);
    // What a confirmed tap on a record does.
    void dealSceneInfo(const RoomRecord& record);

    ScrollView* getCurrentScroll() const { return currentScroll_; }
    void setCurrentScroll(ScrollView* scroll) { currentScroll_ = scroll; }

private:
    void onEnter() override;
    // Also for a banner page.
    void onRoomCellTouched(const RoomRecord& record);

    ScrollView* currentScroll_ = nullptr;
};

}  // namespace vaultlark
