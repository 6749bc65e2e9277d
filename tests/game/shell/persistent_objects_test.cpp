/*
 * Loads small scenes into a test world and checks the objects that outlive them: the scene
 * history, the sound and music controllers, and the debug widget. Each scene holds a Canvas whose
 * script sets up the persistent objects, so visit() triggers that set-up on each load. The tests
 * then act through goBack() or the controllers and read the result from the history, the players
 * and the settings store.
 */
#include <gmock/gmock.h>

#include "content/persistent/persistent.h"
#include "engine/audio/sound.h"
#include "game/configuration.h"
#include "game/shell/sound/music_controller.h"
#include "game/shell/sound/sounds_controller.h"
#include "game/shell/startup/last_scene_type.h"
#include "game/shell/startup/singletons_add_script.h"
#include "support/test_world.h"

namespace varlo::shell {
namespace {

using testing::ElementsAre;

struct PersistentObjects : testing::Test, test::TestWorld {
    PersistentObjects() {
        // Member initialisers run before this body, so the Configuration is already in the context
        // when the shell objects are registered.
        content::addShellObjects(library, context);
        for (const char* path : {"Persistent/Player", "Persistent/ChatData"})
            library.addTemplate(path, [](GameObject& object) { object.keepAcrossScenes(); });
        library.addTemplate("Popups/BugSnap", [](GameObject&) {});
        for (const char* scene : {"HomeScene", "A", "B", "ColorSelectionScreen", "MainGameSceneRoad"})
            library.addScene(scene, [](World& world) { world.create("Canvas").add<SingletonsAddScript>(); });
    }

    void visit(std::initializer_list<const char*> scenes) {
        for (const char* scene : scenes) {
            world.loadScene(scene);
            // Frames have to pass after each load, so that the scene's script has run before the
            // next scene replaces it.
            frames();
        }
    }
    std::string back() {
        goBack(world);
        frames();
        return world.sceneName();
    }
    SoundsController& sounds() { return *SoundsController::find(world); }

    Configuration& configuration = context.make<Configuration>();
    device::SettingsStore& settings = context.get<device::SettingsStore>();
};

TEST_F(PersistentObjects, BackRetracesTheScenesAndHomeForgetsThem) {
    visit({"HomeScene", "A", "A", "B", "A"});
    // Five loads ran the script five times, yet what persists must exist once; a second copy per
    // load would push the count above five.
    EXPECT_EQ(world.roots().size(), 5);
    // The reference is read again after further scene changes, which works only because the
    // history object survives them.
    const auto& stack = LastSceneType::find(world)->sceneStack;
    EXPECT_THAT(stack, ElementsAre("HomeScene", "A", "B", "A"));
    EXPECT_EQ(back(), "B");
    EXPECT_THAT(stack, ElementsAre("HomeScene", "A", "B"));
    visit({"HomeScene"});
    EXPECT_EQ(back(), "HomeScene");
    EXPECT_THAT(stack, ElementsAre("HomeScene"));
    EXPECT_TRUE(world.find("Canvas")->children().empty());
}

TEST_F(PersistentObjects, BackPassesOverTheRoomsAndMatchesThatAScreenWasOpenedFrom) {
    struct Case {
        std::initializer_list<const char*> visits;
        const char* back;
        std::vector<std::string> left;
    };
    // Each case begins with HomeScene, which empties the history, so the cases can share one
    // world. In the first, going back from B skips the match and the colour screen and lands on A.
    for (const auto& [visits, expected, left] : {
             Case{{"HomeScene", "A", "ColorSelectionScreen", "MainGameSceneRoad", "B"}, "A", {"HomeScene", "A"}},
             Case{{"HomeScene", "ColorSelectionScreen", "MainGameSceneRoad", "B"}, "HomeScene", {"HomeScene"}},
             Case{{"HomeScene", "A", "ColorSelectionScreen", "B"}, "A", {"HomeScene", "A"}},
             Case{{"HomeScene", "A", "B", "MainGameSceneRoad"}, "B", {"HomeScene", "A", "B"}},
         }) {
        SCOPED_TRACE(testing::PrintToString(std::vector<std::string>{visits.begin(), visits.end()}));
        visit(visits);
        EXPECT_EQ(back(), expected);
        EXPECT_EQ(LastSceneType::find(world)->sceneStack, left);
    }
}

TEST_F(PersistentObjects, DebugBuildsGetOneBugWidgetAScene) {
    configuration.debugEnabled = true;
    for (const char* scene : {"HomeScene", "A"}) {
        visit({scene});
        EXPECT_EQ(world.find("Canvas")->children().size(), 1) << scene;
    }
}

TEST_F(PersistentObjects, OneEffectCutsOffAnotherUnlessMuted) {
    settings.setInt("sound_effects_muted", 2);
    visit({"HomeScene"});
    sounds().playDing();
    sounds().playHitMine();
    sounds().toggleSoundEnabled();
    sounds().playBallHit();
    // Ding and mine share one player, so the later clip replaces the earlier. Muting then blocks
    // the ball hit but lets the mine sound play on.
    EXPECT_EQ(sounds().audioPlayer->clip(), "effects/mine");
    EXPECT_TRUE(sounds().audioPlayer->playing());
    EXPECT_EQ(settings.getInt("sound_effects_muted"), 1);
}

TEST_F(PersistentObjects, MusicMutedAtLaunchLaterPlaysRoundThePlaylist) {
    settings.setInt("sound_music_muted", 1);
    visit({"HomeScene"});
    const MusicController& music = *sounds().musicController;
    wait(1);
    EXPECT_FALSE(music.audioSource->playing());

    sounds().toggleMusicEnabled();
    // The default of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(settings.getInt("sound_music_muted", -1), 0);
    for (const std::string& song : music.songs) {
        EXPECT_EQ(music.audioSource->clip(), song);
        // The extra 0.1 s carries time just past the end of the song, so the next one, or the
        // first again after the last, has begun.
        wait(audio::Sound::load(context.get<Resources>(), song).seconds + 0.1f);
    }
    EXPECT_EQ(music.audioSource->clip(), music.songs.front());
}

}  // namespace
}  // namespace varlo::shell
