/*
 * Keeps the number of the current picture in the gong's own tag, which each tap moves on before
 * the picture is set from it.
 */
#include "rooms/games/Gong.h"

#include <fmt/core.h>

#include "engine/ItemPictures.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr int kPictureCount = 4;

}  // namespace

Gong::Gong(Opening opening)
    : MiniGame(std::move(opening)), gong_(need<Layout>(&root(), "s03_p08_damo_luo")) {}

void Gong::start() {
    gong_->setTag(0);
    onTap(gong_, [this] { onGongTouched(); });
}

void Gong::onGongTouched() {
    // The remainder wraps the count, so 3 is followed by 0.
    gong_->setTag((gong_->tag() + 1) % kPictureCount);
    gong_->setBackgroundPicture(itemPicture(fmt::format("s03_p08_damoluo{}.png", gong_->tag())));
}

}  // namespace vaultlark
