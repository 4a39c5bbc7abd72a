#include "stage/services/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "stage/scene/Director.h"
#include "stage/services/Files.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 16;
constexpr int kAnyVoice = -1;
constexpr int kForever = -1;
constexpr float kSilenceSeconds = 10;
constexpr const char* kSilenceTimer = "audio_silence";
constexpr std::size_t kEffectBudgetBytes = std::size_t{16} * 1024 * 1024;

using Effect = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

// The mixer reads through it, and closes it with what it made.
SDL_RWops* streamOf(const std::string& path) {
    OpenFile file = openToRead(path);
    return file ? SDL_RWFromFP(file.release(), SDL_TRUE) : nullptr;
}

bool isSounding(const Mix_Chunk* effect) {
    for (int voice = 0; voice < kVoices; ++voice) {
        if (Mix_Playing(voice) != 0 && Mix_GetChunk(voice) == effect) return true;
    }
    return false;
}

class MixerAudio final : public Audio {
public:
    ~MixerAudio() override { closeDevice(); }

    // Decoding needs the device's format, and a preload is no reason to open the device.
    void preloadEffect(std::string_view file) override {
        const auto path = files().require(file);
        if (path && device_ == Device::Open) effectAt(*path);
    }

    void playEffect(std::string_view file) override {
        const auto path = files().require(file);
        if (!path || !prepareToPlay()) return;
        Mix_Chunk* effect = effectAt(*path);
        if (!effect) return;
        // When every voice is taken, the oldest gives way.
        if (Mix_Playing(kAnyVoice) == kVoices) Mix_HaltChannel(Mix_GroupOldest(kAnyVoice));
        Mix_PlayChannel(kAnyVoice, effect, 0);
    }

    void playMusic(std::string_view file) override {
        stopMusic();
        const auto path = files().require(file);
        if (!path || !prepareToPlay()) return;
        SDL_RWops* stream = streamOf(*path);
        if (!stream) return;
        music_.reset(Mix_LoadMUS_RW(stream, SDL_TRUE));
        applyMusicVolume();
        if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) {
            logFault("{}: can't be played: {}", *path, Mix_GetError());
        }
    }

    void stopMusic() override {
        music_.reset();
        if (device_ == Device::Open) closeAfterSilence();
    }

    float musicVolume() const override { return musicVolume_; }

    void setMusicVolume(float volume) override {
        musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
        if (device_ == Device::Open) applyMusicVolume();
    }

private:
    enum class Device { Closed, Open, Missing };

    bool prepareToPlay() {
        if (!openDevice()) return false;
        closeAfterSilence();
        return true;
    }

    // An open device mixes silence all the time, and keeps the sound card awake.
    void closeAfterSilence() {
        Node& overlay = director().overlay();
        overlay.unschedule(kSilenceTimer);
        overlay.schedule(kSilenceTimer, kSilenceSeconds, [this, &overlay] {
            if (Mix_Playing(kAnyVoice) > 0) return;
            overlay.unschedule(kSilenceTimer);
            if (!music_) closeDevice();
        });
    }

    void closeDevice() {
        if (device_ != Device::Open) return;
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = Device::Closed;
    }

    bool openDevice() {
        if (device_ != Device::Closed) return device_ == Device::Open;
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (started && Mix_OpenAudio(kSamplesPerSecond, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
            Mix_AllocateChannels(kVoices);
            device_ = Device::Open;
            return true;
        }
        logFault("no sound device, so the game is silent: {}", SDL_GetError());
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = Device::Missing;
        return false;
    }

    // A damaged file is remembered as none, so that it is logged only once.
    Mix_Chunk* effectAt(const std::string& path) {
        if (const auto known = effects_.find(path); known != effects_.end()) return known->second.get();
        dropEffectsOverBudget();
        SDL_RWops* stream = streamOf(path);
        Effect effect(stream ? Mix_LoadWAV_RW(stream, SDL_TRUE) : nullptr);
        if (stream && !effect) logFault("{}: can't be played: {}", path, Mix_GetError());
        return effects_.emplace(path, std::move(effect)).first->second.get();
    }

    void dropEffectsOverBudget() {
        std::size_t bytes = 0;
        for (const auto& [path, effect] : effects_) bytes += effect ? effect->alen : 0;
        if (bytes <= kEffectBudgetBytes) return;
        std::erase_if(effects_, [](const auto& entry) { return !isSounding(entry.second.get()); });
    }

    void applyMusicVolume() const {
        Mix_VolumeMusic(static_cast<int>(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
    }

    Device device_ = Device::Closed;
    // By full path: rooms use the same names for different sounds.
    std::map<std::string, Effect> effects_;
    Music music_;
    float musicVolume_ = 1;
};

}  // namespace

std::unique_ptr<Audio> makeMixerAudio() {
    return std::make_unique<MixerAudio>();
}

}  // namespace vaultlark

// The mixer makes its MP3 decoders with this, and leaves them to print their own notes on a damaged file
// beside the game's one line. The program's own definition comes first; it makes the decoder as asked, and
// quiets it.
extern "C" mpg123_handle* mpg123_new(const char* decoder, int* error) {
    using Make = mpg123_handle* (*)(const char*, int*);
    static const auto make = reinterpret_cast<Make>(dlsym(RTLD_NEXT, "mpg123_new"));
    if (!make) {
        if (error) *error = MPG123_ERR;
        return nullptr;
    }
    mpg123_handle* handle = make(decoder, error);
    if (handle) mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    return handle;
}
