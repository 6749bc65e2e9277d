#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace varlo::shell {

/// Plays its songs in order, for ever.
class MusicController final : public Component {
public:
    void startMusic();
    void startNextSong();
    void stopMusic();
    /// The song plays on to its end, and none follows.
    void pauseMusic() { playing = false; }
    void unPauseMusic();

    std::vector<std::string> songs;
    Ref<audio::AudioSource> audioSource;
    audio::MixerGroup group;
    int currentSong = 0;
    bool playing = false;

private:
    void fixedUpdate() override;
};

}  // namespace varlo::shell
