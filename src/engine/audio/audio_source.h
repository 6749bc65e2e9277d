#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/component.h"

namespace varlo::audio {

/// A set of sounds that share one level.
struct MixerGroup {
    float volume = 1;
};

/// Plays one clip at a time. A clip is named by its description under assets/audio, as in "effects/ding".
class AudioSource final : public Component {
public:
    /// From its beginning, cutting off what was still sounding.
    void play(std::string clip, const MixerGroup& group = {});
    void stop();
    void pause();
    void resume();

    /// Clips take their time on a device without sound too.
    bool playing() const;
    /// The clip last played.
    const std::string& clip() const { return clip_; }

private:
    void onDisable() override { stop(); }

    std::string clip_;
    Duration endsAt_{};
    std::optional<Duration> pausedAt_;
};

}  // namespace varlo::audio
