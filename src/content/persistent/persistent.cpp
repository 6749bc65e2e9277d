/*
 * Registers the builders of two long-lived objects, one for the scene stack and one for sound.
 * Registering stores the functions; components are added and services read when a builder runs on
 * an object.
 */
#include "content/persistent/persistent.h"

#include "engine/core/resources.h"
#include "game/configuration.h"
#include "game/shell/sound/music_controller.h"
#include "game/shell/sound/sounds_controller.h"
#include "game/shell/startup/last_scene_type.h"

namespace varlo::content {
namespace {

void buildSceneStack(GameObject& object) {
    auto& stack = object.add<shell::LastSceneType>();
    stack.store_type_id = "mallets";
    // This copies the setting as it stands now, so a later change to the configuration does not
    // reach the stack through this line.
    stack.debugEnabled = stack.service<Configuration>().debugEnabled;
    stack.bugSnapTemplate = "Popups/BugSnap";
}

void buildSoundPlayer(GameObject& object) {
    auto& music = object.add<shell::MusicController>();
    music.audioSource = object.add<audio::AudioSource>();
    music.group.volume = 0.3f;
    // The folder is put back in front of the listed names: a song listed as tune is stored as
    // music/tune, without the audio part, like the effect paths below.
    for (const std::string& song : music.service<Resources>().list("audio/music"))
        music.songs.push_back("music/" + song);

    auto& sounds = object.add<shell::SoundsController>();
    // Effects get a source of their own instead of sharing the one the music uses.
    sounds.audioPlayer = object.add<audio::AudioSource>();
    sounds.regularSFX.volume = 0.65f;
    sounds.buttonPressFX.volume = 0.45f;
    sounds.ballHitFX.volume = 0.7f;
    sounds.onButtonTouchAudio = "effects/button";
    sounds.onBallHitAudio = "effects/ball_hit";
    sounds.onHitMineAudio = "effects/mine";
    sounds.onHitStakeAudio = "effects/stake";
    sounds.onWaterMoveAudio = "effects/water";
    sounds.onHitGrassAudio = "effects/grass";
    sounds.onSledgeHammerHitAudio = "effects/sledgehammer";
    sounds.bootHitAudio = "effects/boot";
    sounds.reverseMineAudio = "effects/reverse_mine";
    sounds.dingAudio = "effects/ding";
}

}  // namespace

void addShellObjects(Library& library, Context& /*context*/) {
    library.addTemplate("Persistent/LastSceneType", buildSceneStack);
    library.addTemplate("Persistent/SoundsController", buildSoundPlayer);
}

}  // namespace varlo::content
