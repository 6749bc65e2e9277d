/*
 * Keeps the timing of one clip by the game's clock and passes the sound on to the Speaker if there
 * is one. As `playing()` depends on the clock alone, game logic that waits for a clip works
 * without a sound device.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/speaker.h"

namespace varlo::audio {
namespace {

struct LoadedSounds {
    std::map<std::string, Sound> byClip;
};

const Sound& soundOf(Context& context, const std::string& clip) {
    auto& loaded = context.shared<LoadedSounds>().byClip;
    // Each description is read once per context and then shared by all sources.
    if (!loaded.contains(clip)) loaded.emplace(clip, Sound::load(context.get<Resources>(), clip));
    return loaded.at(clip);
}

}  // namespace

void AudioSource::play(std::string clip, const MixerGroup& group) {
    const Sound& sound = soundOf(context(), clip);
    clip_ = std::move(clip);
    // Starting again simply overwrites the old end.
    endsAt_ = service<Clock>().elapsed() + std::chrono::round<Duration>(std::chrono::duration<float>{sound.seconds});
    pausedAt_.reset();
    if (auto* speaker = context().find<Speaker>()) speaker->play(*this, clip_, sound, group.volume);
}

void AudioSource::stop() {
    endsAt_ = {};
    pausedAt_.reset();
    if (auto* speaker = context().find<Speaker>()) speaker->stop(*this);
}

void AudioSource::pause() {
    // Also keeps a second pause from moving `pausedAt_`.
    if (!playing()) return;
    pausedAt_ = service<Clock>().elapsed();
    if (auto* speaker = context().find<Speaker>()) speaker->setPaused(*this, true);
}

void AudioSource::resume() {
    if (!pausedAt_) return;
    // Shifts the end by the length of the pause: a clip due to end at 10 s, paused at 4 and
    // resumed at 9, ends at 15.
    endsAt_ += service<Clock>().elapsed() - *pausedAt_;
    pausedAt_.reset();
    if (auto* speaker = context().find<Speaker>()) speaker->setPaused(*this, false);
}

bool AudioSource::playing() const {
    return !pausedAt_ && service<Clock>().elapsed() < endsAt_;
}

}  // namespace varlo::audio
