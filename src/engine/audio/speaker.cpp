#include "engine/audio/speaker.h"

#include <array>
#include <future>
#include <sstream>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/audio/synthesiser.h"
#include "engine/core/log.h"
#include "engine/core/owned.h"

namespace varlo::audio {
namespace {

constexpr int kBufferSamples = 512;
constexpr float kLongestEffect = 5;

/// While it lives, what is written to standard error goes to the log instead. The libraries that SDL loads to open or
/// close the sound device write there of themselves, as ALSA does of each card that it looks for and does not find;
/// the player is told what matters in the game's own words. A line that another thread writes there meanwhile reaches
/// the log the same way, so nothing is lost.
class StandardErrorToLog {
public:
    explicit StandardErrorToLog(Log& log)
        : log_(log), kept_(memfd_create("sound library", MFD_CLOEXEC)), standardError_(dup(STDERR_FILENO)) {
        if (kept_ < 0 || standardError_ < 0) return;
        std::fflush(stderr);
        diverted_ = dup2(kept_, STDERR_FILENO) >= 0;
    }
    StandardErrorToLog(const StandardErrorToLog&) = delete;
    StandardErrorToLog& operator=(const StandardErrorToLog&) = delete;
    ~StandardErrorToLog() {
        if (diverted_) {
            std::fflush(stderr);
            dup2(standardError_, STDERR_FILENO);
        }
        if (standardError_ >= 0) close(standardError_);
        if (kept_ < 0) return;
        std::string text;
        std::array<char, 4096> block{};
        lseek(kept_, 0, SEEK_SET);
        for (ssize_t got = 0; (got = read(kept_, block.data(), block.size())) > 0;) text.append(block.data(), got);
        close(kept_);
        std::istringstream lines{text};
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) log_.warning("The sound device's library: {}", line);
    }

private:
    Log& log_;
    int kept_;
    int standardError_;
    bool diverted_ = false;
};

}  // namespace

struct Speaker::Clip {
    /// Null until the samples are there.
    Mix_Chunk* chunk() {
        if (!made && pending.wait_for(std::chrono::seconds{0}) != std::future_status::timeout) {
            samples = pending.get();
            made.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), samples.size() * sizeof(int16_t)));
        }
        return made.get();
    }

    bool isTune = false;
    std::future<Samples> pending;
    Samples samples;
    Owned<Mix_Chunk, Mix_FreeChunk> made;
};

struct Speaker::Voice {
    int channel = 0;
    std::shared_ptr<Clip> clip;
    bool started = false;
    bool paused = false;
};

Speaker::Speaker(Log& log) : log_(log) {
    std::string reason;
    {
        const StandardErrorToLog toLog{log_};
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0)
            return;
        reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    throw std::runtime_error(fmt::format("no sound device ({})", reason));
}

Speaker::~Speaker() {
    voices_.clear();
    clips_.clear();
    const StandardErrorToLog toLog{log_};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::play(const AudioSource& source, const std::string& name, const Sound& sound, float volume) {
    std::shared_ptr<Clip>& clip = clips_[name];
    if (!clip) {
        clip = std::make_shared<Clip>(sound.seconds > kLongestEffect);
        clip->pending = std::async(clip->isTune ? std::launch::async : std::launch::deferred, synthesise, sound);
    }
    std::unique_ptr<Voice>& voice = voices_[&source];
    if (!voice) {
        voice = std::make_unique<Voice>(channelsUsed_++);
        Mix_AllocateChannels(channelsUsed_);
    }
    Mix_HaltChannel(voice->channel);
    Mix_Volume(voice->channel, static_cast<int>(clamp01(volume) * MIX_MAX_VOLUME));
    *voice = {voice->channel, clip};
    start(*voice);
}

void Speaker::start(Voice& voice) const {
    if (voice.started || voice.paused || !voice.clip || !voice.clip->chunk()) return;
    Mix_PlayChannel(voice.channel, voice.clip->chunk(), 0);
    voice.started = true;
}

void Speaker::stop(const AudioSource& source) {
    const auto found = voices_.find(&source);
    if (found == voices_.end()) return;
    Mix_HaltChannel(found->second->channel);
    found->second->clip.reset();
}

void Speaker::setPaused(const AudioSource& source, bool paused) {
    const auto found = voices_.find(&source);
    if (found == voices_.end()) return;
    found->second->paused = paused;
    paused ? Mix_Pause(found->second->channel) : Mix_Resume(found->second->channel);
}

void Speaker::setSilent(bool silent) {
    Mix_MasterVolume(silent ? 0 : MIX_MAX_VOLUME);
}

void Speaker::deliver() {
    for (const auto& entry : voices_) start(*entry.second);
    // A tune is megabytes. One that is still being synthesised stays, since dropping it would wait for the thread.
    std::erase_if(clips_, [](const auto& entry) {
        return entry.second->isTune && entry.second.use_count() == 1 && entry.second->chunk();
    });
}

}  // namespace varlo::audio
