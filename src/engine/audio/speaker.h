#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/sound.h"
#include "engine/core/world.h"

namespace varlo::audio {

class AudioSource;

/// The sound device. A device that has one hands it in through its `Context` and makes it a system of its world.
class Speaker final : public System {
public:
    /// Throws, saying why in one line, when there is no sound device. What the sound libraries have to say meanwhile
    /// goes to `log`, not to the terminal.
    explicit Speaker(Log& log);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() override;

    /// A short sound begins at once; a tune a moment later, when a thread has synthesised it.
    void play(const AudioSource& source, const std::string& clip, const Sound& sound, float volume);
    void stop(const AudioSource& source);
    void setPaused(const AudioSource& source, bool paused);
    /// Silences everything, as while the game is out of sight.
    void setSilent(bool silent);

    void deliver() override;

private:
    struct Clip;
    struct Voice;

    void start(Voice& voice) const;

    Log& log_;
    std::map<const AudioSource*, std::unique_ptr<Voice>> voices_;
    /// The short clips, and whichever tunes are playing or being synthesised.
    std::map<std::string, std::shared_ptr<Clip>> clips_;
    int channelsUsed_ = 0;
};

}  // namespace varlo::audio
