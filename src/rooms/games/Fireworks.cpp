/*
 * Runs an endless show in rounds, with one rocket in the air at a time. FireworkShow keeps the
 * loop: it asks the subclass to launch a numbered rocket, and the landing callback in fly() asks
 * for the next, until the round is full and a pause starts a new one. Fireworks makes a new rocket
 * for each flight and may show letters in the bursts, while CourseFireworks reuses a single rocket
 * on a fixed course.
 */
#include "rooms/games/Fireworks.h"

#include "engine/MainScene.h"
#include "rooms/common/Dialog.h"
#include "stage/actions/Actions.h"
#include "stage/render/Particles.h"
#include "stage/services/Device.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr float kFlightSeconds = 1.5F;
constexpr float kPauseSeconds = 3;
constexpr float kRocketScale = 0.1F;
constexpr float kLetterSeedScale = 0.01F;
constexpr float kLetterScale = 0.6F;
constexpr float kLetterHoldSeconds = 0.5F;

constexpr float kCourseLaunchY = -200;
constexpr Vec2 kLeft{-100, 250};
constexpr Vec2 kMiddle{0, 80};
constexpr Vec2 kRight{100, -50};
// The number of entries is also the number of rockets per round, so launch numbers always fit as
// an index.
constexpr Vec2 kCourseEnds[] = {kMiddle, kLeft, kRight, kMiddle, kLeft};

float pick(FireworksSetup::Range range) {
    // The count is a divisor and must not be 0. A least of 100 and a count of 50 give 100 to 149.
    return static_cast<float>(range.least + randomNumber() % range.count);
}

// None when the particle file doesn't load.
Particles* newBurst(Vec2 place) {
    Particles* burst = Particles::load("particle/fireworks.plist");
    if (!burst) return nullptr;
    burst->setPosition(place);
    burst->setRemoveWhenFinished(true);
    return burst;
}

}  // namespace

FireworkShow::FireworkShow(Opening opening, int rocketsPerRound)
    : MiniGame(std::move(opening)), rocketsPerRound_(rocketsPerRound) {}

// A room that is continued on the scene builds it before it is on the stage.
void FireworkShow::start() {
    root().isRunning() ? fireworks_func() : pause();
}

void FireworkShow::fireworks_func() {
    // Numbers run from 0 to one less than the round's size. The loop goes on only through fly(),
    // so a launch has to call it.
    launched_ < rocketsPerRound_ ? launch(launched_++) : pause();
}

void FireworkShow::pause() {
    launched_ = 0;
    const auto nextFireworkAfterPause = [this] { fireworks_func(); };
    root().runAction(act::after(kPauseSeconds, nextFireworkAfterPause));
}

void FireworkShow::fly(Node& rocket, Vec2 from, Vec2 to, Callback arrived) {
    const auto arrive = [this, arrived = std::move(arrived)] {
        // This must come before the next launch: CourseFireworks hides its rocket here, and the
        // launch shows the same rocket again.
        arrived();
        fireworks_func();
    };
    rocket.setPosition(from);
    rocket.runAction(act::sequence({act::moveTo(kFlightSeconds, to), act::call(arrive)}));
}

Fireworks::Fireworks(Opening opening, const FireworksSetup& setup)
    : FireworkShow(std::move(opening), setup.rocketsPerRound),
      setup_(setup),
      sky_(need<Layout>(&root(), "item_panel")) {}

void Fireworks::launch(int number) {
    Particles* rocket = Particles::load("particle/fireup.plist");
    if (!rocket) return;
    rocket->setScale(kRocketScale);
    sky_->addChild(rocket);
    const Vec2 top{pick(setup_.x), pick(setup_.burstY)};
    // Launch and burst share one x, so the rocket climbs straight up.
    fly(*rocket, {top.x, setup_.launchY}, top, [this, rocket, top, number] {
        burstFirework(top, number);
        rocket->removeFromParent();
    });
}

void Fireworks::burstFirework(Vec2 place, int number) {
    Particles* sparks = newBurst(place);
    if (!sparks) return;
    sparks->setScale(setup_.burstScale);
    if (const auto letters = setup_.letters; !letters.empty()) {
        // Letters repeat when rockets outnumber them: with three letters, rocket 4 shows letter 1.
        // The letter grows for as long as the sparks' duration.
        showLetter(letters[number % letters.size()], place, sparks->duration());
    }
    sky_->addChild(sparks);
}

void Fireworks::showLetter(const char* frame, Vec2 place, float seconds) {
    auto* letter = create<ImageView>(pictures().frame(frame));
    letter->setPosition(place);
    letter->setScale(kLetterSeedScale);
    sky_->addChild(letter);
    // With sparks of one second, the letter lasts 1 + 0.5 + 1 = 2.5 seconds and then removes
    // itself.
    letter->runAction(act::sequence({act::scaleTo(seconds, kLetterScale), act::delay(kLetterHoldSeconds),
                                     act::fadeOut(seconds), act::removeSelf()}));
}

CourseFireworks::CourseFireworks(Opening opening)
    : FireworkShow(std::move(opening), std::size(kCourseEnds)),
      rocket_(need<Particles>(&root(), "s02_fireup_high")) {}

void CourseFireworks::launch(int number) {
    const Vec2 top = kCourseEnds[number];
    rocket_->setVisible(true);
    fly(*rocket_, {top.x, kCourseLaunchY}, top, [this, top] {
        rocket_->setVisible(false);
        rocket_->parent()->addChild(newBurst(top));
    });
}

void showFireworksAtTheEnd(MainScene& room, const FireworksSetup& setup) {
    for (const char* name : {kEndScene, "UI_End"}) {
        // The callback may run long after this function has returned, so it holds a copy of the
        // setup. The room is held by reference and must still exist then.
        room.whenShown(name,
                       [&room, name, setup](Node& scene) { attach<Fireworks>(room, &scene, name, setup); });
    }
}

}  // namespace vaultlark
