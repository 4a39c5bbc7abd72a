/*
 * Makes two effects, an old-film animation and rain particles, and shows or hides them over a
 * room. The first `setShown` builds the effect for the room's size and adds it to the room, even
 * when asked to hide it; later calls only change whether it shows.
 */
#include "rooms/games/Overlays.h"

#include <utility>

#include "engine/MainScene.h"
#include "engine/Windows.h"
#include "stage/loading/SceneLoader.h"
#include "stage/render/Particles.h"

namespace vaultlark {
namespace {

constexpr char kOldFilmScene[] = "action_oldfilter";

}  // namespace

void Overlay::setShown(bool shown) {
    // The maker is cleared as it is taken, so a file that fails to load isn't tried again and
    // `effect_` stays null.
    if (const Maker make = std::exchange(make_, nullptr)) {
        effect_ = make(room_.contentSize());
        room_.addChild(effect_);
    }
    show(effect_, shown);
}

Node* newOldFilm(Size screen) {
    Node* film = loadNode(sceneFileOf(kOldFilmScene));
    if (!film) return nullptr;
    film->setName("secret_base_oldfilter");
    film->setAnchor({0.5F, 0.5F});
    film->setPosition(screen.center());
    stopTouches(*film);
    MainScene::loopTimeline(film, kOldFilmScene);
    return film;
}

Node* newRain(Size screen) {
    Node* rain = Particles::load("particle/rain.plist");
    if (!rain) return nullptr;
    rain->setName("Rain2024_rain_particle");
    rain->setAnchor({0.5F, 0});
    rain->setPosition({screen.center().x, screen.height});
    return rain;
}

}  // namespace vaultlark
