// The room for names that have no class: it reads its data from the file "NAME_sets" in the room's folder.
#pragma once

#include "engine/MainScene.h"

namespace vaultlark {

class RoomsCommon final : public MainScene {
public:
    explicit RoomsCommon(std::string roomName);

    void setupStaticVars() override;

    const std::string& getLocalName() const { return localName_; }
    // The node whose showing starts the ending; empty when the room has none.
    const std::string& getEndSceneName() const { return endSceneName_; }

private:
    void readDataFile();
    void readFlow(const JsonValue& flow);

    std::string localName_;
    std::string endSceneName_;
};

}  // namespace vaultlark
