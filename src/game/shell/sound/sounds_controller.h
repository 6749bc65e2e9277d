/*
 * Gives the game its sounds through one object that is looked up by name, with a method for each
 * effect that pairs a clip with a mixer group. These methods all go through the private `play`, so
 * the mute is checked in one place. Other code can pass one of them to `playSound`, which spares
 * it the check that the object exists.
 */
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace varlo::shell {

class MusicController;

/// Every sound of the game, on the persistent object "SoundsController". One effect sounds at a time.
class SoundsController final : public Component {
public:
    static constexpr const char* kObjectName = "SoundsController";

    // Null while no such object exists, so a direct caller has to check the result.
    static SoundsController* find(const World& world) { return world.find<SoundsController>(kObjectName); }

    void playButtonTouch() { play(onButtonTouchAudio, buttonPressFX); }
    void playBallHit() { play(onBallHitAudio, ballHitFX); }
    void playHitMine() { play(onHitMineAudio, regularSFX); }
    void playHitStake() { play(onHitStakeAudio, regularSFX); }
    void playOnWaterMove() { play(onWaterMoveAudio, regularSFX); }
    void playOnHitGroundGrass() { play(onHitGrassAudio, regularSFX); }
    void playSledgehammerHit() { play(onSledgeHammerHitAudio, regularSFX); }
    void playBootKick() { play(bootHitAudio, regularSFX); }
    void playReverseMine() { play(reverseMineAudio, regularSFX); }
    // Uses the mixer group of the button touch, so the two share their level.
    void playDing() { play(dingAudio, buttonPressFX); }

    void toggleSoundEnabled();
    void toggleMusicEnabled();
    /// The debug sliders call these; the levels are fixed.
    void setNewMusicVolumeMod(float /*factor*/) {}
    void setNewSoundEffectsVolumeMod(float /*factor*/) {}

    std::string onButtonTouchAudio;
    std::string onBallHitAudio;
    std::string onHitMineAudio;
    std::string onHitStakeAudio;
    std::string onWaterMoveAudio;
    std::string onHitGrassAudio;
    std::string onSledgeHammerHitAudio;
    std::string bootHitAudio;
    std::string reverseMineAudio;
    std::string dingAudio;
    Ref<audio::AudioSource> audioPlayer;
    // Carries the effects other than the ball hit, the button touch and the ding.
    audio::MixerGroup regularSFX;
    audio::MixerGroup buttonPressFX;
    audio::MixerGroup ballHitFX;
    // Set in `start` from the component on the same object. `toggleMusicEnabled` uses it without a
    // check, so it must not be called before then.
    Ref<MusicController> musicController;
    // Loaded from the settings in `start`. A change made here directly takes effect on the next
    // clip but is not stored; `toggleSoundEnabled` does both.
    bool isMuted = false;
    bool musicIsMuted = false;

private:
    void start() override;
    void play(const std::string& clip, const audio::MixerGroup& group);
};

/// Plays an effect when the sound player exists, as in `playSound(world(), &SoundsController::playDing)`.
void playSound(const World& world, void (SoundsController::*effect)());

inline void playClick(const World& world) {
    playSound(world, &SoundsController::playButtonTouch);
}

}  // namespace varlo::shell
