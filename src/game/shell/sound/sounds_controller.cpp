/*
 * Reads the two mute settings at start, applies them and stores each change as it is made. The
 * effects mute is checked whenever a clip is about to play, whereas muting the music stops it and
 * disables its component, so unmuting has to start it again.
 */
#include "game/shell/sound/sounds_controller.h"

#include "engine/device/settings_store.h"
#include "game/shell/sound/music_controller.h"

namespace varlo::shell {
namespace {

constexpr const char* kEffectsMutedKey = "sound_effects_muted";
constexpr const char* kMusicMutedKey = "sound_music_muted";

}  // namespace

void SoundsController::start() {
    object().keepAcrossScenes();
    const auto& settings = service<device::SettingsStore>();
    // Only a stored 1 counts as muted, which matches the 1 or 0 that the toggles write.
    isMuted = settings.getInt(kEffectsMutedKey) == 1;
    musicIsMuted = settings.getInt(kMusicMutedKey) == 1;
    musicController = object().require<MusicController>();
    musicController->setEnabled(!musicIsMuted);
    if (!musicIsMuted) musicController->startMusic();
}

void SoundsController::play(const std::string& clip, const audio::MixerGroup& group) {
    if (!isMuted) audioPlayer->play(clip, group);
}

void SoundsController::toggleSoundEnabled() {
    // This affects the effects played from now on; one that is already sounding is not stopped.
    isMuted = !isMuted;
    service<device::SettingsStore>().setInt(kEffectsMutedKey, isMuted ? 1 : 0);
}

void SoundsController::toggleMusicEnabled() {
    musicIsMuted = !musicIsMuted;
    service<device::SettingsStore>().setInt(kMusicMutedKey, musicIsMuted ? 1 : 0);
    musicController->setEnabled(!musicIsMuted);
    // Starts the current song anew instead of resuming it; `currentSong` is kept while the music
    // is off.
    musicIsMuted ? musicController->stopMusic() : musicController->startMusic();
}

void playSound(const World& world, void (SoundsController::*effect)()) {
    if (SoundsController* sounds = SoundsController::find(world)) (sounds->*effect)();
}

}  // namespace varlo::shell
