/*
 * Loads emitters from small property lists, runs them on the headless stage and checks how many
 * particles live, where they fly and when the stage may sleep. Each load overwrites fire.plist
 * with the given values; keys left out take their defaults.
 */
#include "stage/render/Particles.h"

#include <cmath>

#include "DrawingTest.h"

namespace vaultlark {
namespace {

class ParticlesTest : public DrawingTest {
protected:
    Particles* load(const std::map<std::string, std::string>& values) {
        std::string entries;
        for (const auto& [key, value] : values)
            entries += "<key>" + key + "</key><string>" + value + "</string>";
        writeList("fire.plist", entries);
        return Particles::load("fire.plist");
    }
};

TEST_F(ParticlesTest, StopLetsThemPlayOutAndThenTheStageSleeps) {
    Particles* fire = add(load({{"count", "20"}, {"life", "1"}, {"rate", "100"}}));
    stage_.advance(3);
    // In three seconds 300 particles would be due, but count caps those alive at 20.
    EXPECT_EQ(fire->particleCount(), 20);
    EXPECT_FALSE(director().isBusy());
    fire->restart();
    EXPECT_EQ(fire->particleCount(), 0);
    stage_.advance(0.5);
    fire->stop();
    stage_.step();
    // Stopping ends only the births; the living particles play out their one second.
    EXPECT_EQ(fire->particleCount(), 20);
    stage_.advance(1);
    EXPECT_EQ(fire->particleCount(), 0);
    EXPECT_TRUE(std::isinf(director().secondsUntilNextEvent()));
    fire->start();
    stage_.step();
    // At 100 a second, one step brings three whole particles.
    EXPECT_EQ(fire->particleCount(), 3);
}

TEST_F(ParticlesTest, ABurstShorterThanAFrameEmitsAndRemovesItself) {
    // The RefPtr keeps the emitter valid for the checks after it has left the scene.
    const RefPtr<Particles> burst = add(load({{"duration", "0.01"}, {"rate", "5000"}, {"count", "40"}}));
    burst->setRemoveWhenFinished(true);
    stage_.advance(0.5);
    EXPECT_FALSE(burst->isEmitting());
    // 0.01 seconds at 5000 a second makes 50, cut to 40 by count, although the whole duration
    // passes within one frame.
    EXPECT_EQ(burst->particleCount(), 40);
    stage_.advance(0.6);
    // Removal waits for the last particle to die, not just for the end of emission.
    EXPECT_EQ(burst->parent(), nullptr);
}

TEST_F(ParticlesTest, TheyFlyFromWhereTheyWereBorn) {
    folder_.write("spark.png", plainPng(4, 4));
    Particles* fire = add(load({{"picture", "spark.png"},
                                {"count", "1"},
                                {"rate", "1000"},
                                {"life", "5"},
                                {"speed", "200"},
                                {"gravityX", "100"},
                                {"startColor", "#ff0000"}}),
                          {100, 100});
    // The only particle is born here, before the emitter moves. With count 1 and a life of 5, no
    // other can appear at the new place.
    stage_.step();
    fire->setPosition({500, 100});
    stage_.advance(1);
    // After one second the speed has added 200 to y, and gravity has added half of 100 to x: (100
    // + 50, 100 + 200).
    EXPECT_EQ(stage_.pixelAt({150, 300}), kRed);
}

TEST_F(ParticlesTest, ABadFileGivesNoneAndOneLine) {
    // Bad numbers, values out of range, a bad colour and an unknown key, each loaded on its own so
    // that one fault can't hide another.
    const std::map<std::string, std::string> faults{{"count", "1e9"},      {"life", "0"},
                                                    {"speed", "fast"},     {"angle", "nan"},
                                                    {"startColor", "red"}, {"colour", "1"}};
    for (const auto& [key, value] : faults) {
        EXPECT_EQ(load({{key, value}}), nullptr);
        expectOneFaultAbout('"' + key + '"');
    }
}

}  // namespace
}  // namespace vaultlark
