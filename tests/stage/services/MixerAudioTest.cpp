/*
 * Plays sounds through audio() on SDL's dummy driver, which needs no sound hardware, then asks
 * SDL_mixer itself what is open, playing or loaded. The name tap.wav stands for files of different
 * lengths in Bed and Camp, so the size of the loaded chunk tells which one was played.
 */
#include "stage/services/MixerAudio.h"

#include <SDL_mixer.h>

#include <cstdlib>
#include <limits>

#include "ServicesFixture.h"
#include "stage/services/Files.h"

namespace vaultlark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A WAV file of silence, in 16-bit stereo at 44.1 kHz.
std::string wave(std::uint32_t samples) {
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<char*>(&value), 4); };
    // Two channels of two bytes each: 1000 samples make 4000 bytes of data and a RIFF size of
    // 4036.
    const std::uint32_t bytes = samples * 4;
    return "RIFF" + word(36 + bytes) + "WAVEfmt " + word(16) + word(0x20001) + word(44100) + word(44100 * 4) +
           word(0x100004) + "data" + word(bytes) + std::string(bytes, '\0');
}

bool isDeviceOpen() {
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

class MixerAudioTest : public ServicesFixture {
protected:
    MixerAudioTest() {
        package.write("Bed/tap.wav", wave(1000));
        package.write("Camp/tap.wav", wave(2000));
        useDriver("dummy");
    }
    ~MixerAudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    void useDriver(const char* name) {
        // SDL reads the variable when its audio starts, so it is set before any sound is played.
        // The restart makes a new context, which needs its search paths again.
        setenv("SDL_AUDIODRIVER", name, 1);
        restart(makeMixerAudio());
        files().setSearchPaths({"Bed"});
    }
};

TEST_F(MixerAudioTest, TheDeviceOpensAtTheFirstSoundWithTheVolumeSetBefore) {
    audio().preloadEffect("tap.wav");
    audio().setMusicVolume(0.5F);
    audio().stopMusic();
    EXPECT_FALSE(isDeviceOpen());

    audio().playMusic("tap.wav");
    EXPECT_TRUE(Mix_PlayingMusic());
    // Passing -1 reads the volume without changing it; half of 128 is 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    audio().stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    context.reset();
    EXPECT_FALSE(isDeviceOpen());
}

TEST_F(MixerAudioTest, TheDeviceClosesInSilenceAndOpensAgain) {
    audio().playMusic("tap.wav");
    // 1000 frames of 1/30 s are some 33 seconds: while music plays, that much time leaves the
    // device open, but in silence it closes it.
    step(1000);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio().stopMusic();
    step(1000);
    EXPECT_FALSE(isDeviceOpen());
    EXPECT_EQ(director().secondsUntilNextEvent(), std::numeric_limits<double>::infinity());

    audio().playEffect("tap.wav");
    ASSERT_TRUE(isDeviceOpen());
    EXPECT_EQ(Mix_GetChunk(0)->alen, 4000U);
}

TEST_F(MixerAudioTest, NewSearchPathsBringNewEffectsAndLeaveTheMusicOn) {
    audio().playMusic("tap.wav");
    audio().playEffect("tap.wav");
    EXPECT_EQ(Mix_GetChunk(0)->alen, 4000U);
    // Frees channel 0 for the next effect, so that the check below reads the new chunk; music has
    // no channel and plays on.
    Mix_HaltChannel(-1);

    files().setSearchPaths({"Camp"});
    audio().playEffect("tap.wav");
    EXPECT_EQ(Mix_GetChunk(0)->alen, 8000U);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_THAT(log.faults(), IsEmpty());
}

TEST_F(MixerAudioTest, MissingAndDamagedSoundsAreLogged) {
    package.write("Bed/bad.wav", "RIFF and nothing else of a sound");
    audio().playEffect("gone.mp3");
    audio().playEffect("bad.wav");
    audio().playEffect("bad.wav");
    audio().playMusic("bad.wav");
    // Four calls, three lines: of the three tries at bad.wav, one adds none.
    EXPECT_THAT(log.faults(), ElementsAre(HasSubstr("gone.mp3"), HasSubstr("bad.wav"), HasSubstr("bad.wav")));
}

TEST_F(MixerAudioTest, ADamagedMp3IsTheGamesOneLineAndNothingElse) {
    using namespace std::string_literals;
    // A frame header and nothing that could follow it.
    package.write("Bed/bad.mp3", "\xff\xfb\x90\x64"s + std::string(2000, '\0'));
    // A decoder library may write to stderr by itself, past the game's log.
    testing::internal::CaptureStderr();
    audio().playMusic("bad.mp3");
    audio().playEffect("bad.mp3");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), IsEmpty());
    EXPECT_THAT(log.faults(), ElementsAre(HasSubstr("bad.mp3"), HasSubstr("bad.mp3")));
}

TEST_F(MixerAudioTest, NoDeviceMeansSilenceAndOneLine) {
    useDriver("no such driver");
    audio().playMusic("tap.wav");
    audio().playEffect("tap.wav");
    audio().setMusicVolume(0.25F);
    // The volume is kept even with no device to apply it to.
    EXPECT_EQ(audio().musicVolume(), 0.25F);
    EXPECT_THAT(log.faults(), ElementsAre(HasSubstr("no sound device")));
}

}  // namespace
}  // namespace vaultlark
