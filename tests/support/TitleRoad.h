// The way that `vaultlark --room NAME` takes: the real application, opened on a room's title scene.
#pragma once

#include <optional>

#include "lobby/AppEntry.h"
#include "support/Road.h"

namespace vaultlark {

class TitleRoad : public Road {
public:
    void launch(Player& /*player*/) override {}
    void open(Player& player, const std::string& roomName) override;
    void start(Player& player, const std::string& roomName) override;
    void quit() override { application_.reset(); }

private:
    std::optional<AppEntry> application_;
};

}  // namespace vaultlark
