/*
 * Registers the scenes and popup templates of the shell with the library under the names by which
 * they are later requested, and holds the builders of the two smallest ones. It also gives the
 * device's rate prompt, where there is one, a presenter that raises the popup registered here.
 */
#include "content/shell/shell_screens.h"

#include "engine/device/platform.h"
#include "engine/ui/builder.h"
#include "game/configuration.h"
#include "game/scene_names.h"
#include "game/shell/ads/advert_player.h"
#include "game/shell/loading/loading_animator_controller.h"
#include "game/shell/widgets/coin_count_up.h"

namespace varlo::content {
namespace {

// Used both to register the template and to raise it, so the two names cannot drift apart.
constexpr const char* kRatePrompt = "Popups/RatePrompt";

void buildCountingCoin(GameObject& object) {
    const auto coin = ui::Builder{object}.size(72, 72);
    coin.add<ui::Image>().setPicture("Icons/Coin");
    coin.add<shell::CoinLineAnimator>();
}

// It is raised as a match ends, and waits for its answer through the change of scene.
void buildRatePrompt(GameObject& object) {
    // Since a change of scene no longer removes the prompt, it must remove itself, and both
    // buttons do so.
    object.keepAcrossScenes();
    const ui::Builder prompt{object};
    prompt.add<ui::Canvas>(30);
    const auto card = prompt.popup("Sheet").card("Background", {940, 580}).popIn();
    card.heading("Title", "Enjoying Varlo Zelkin?").top(48);
    const auto stars = card.row("Stars", 12).height(100).top(150);
    // The stars are decoration and take no clicks. The rating is given on the page that opens.
    for (int i = 0; i < 5; ++i) stars.icon("Star", "LevelStar", 100);
    card.body("Message", "A quick rating helps others find us.").top(260).height(130);
    card.button("NotNowButton", "Not now", ui::Tone::Plain).bottom(48).x(-200).onClick([&object] { destroy(object); });
    card.button("RateButton", "Rate it", ui::Tone::Primary).bottom(48).x(200).onClick([&object] {
        // The context is reached through the prompt, so the page has to be opened before the
        // prompt is destroyed.
        const Context& context = object.world().context();
        context.get<device::Links>().open(context.get<Configuration>().ratePage);
        destroy(object);
    });
}

}  // namespace

void addShellScreens(Library& library, Context& context) {
    library.addScene(scenes::kHome, buildHomeScene);
    library.addScene(scenes::kInfo, buildInfoScene);
    addStore(library);
    library.addTemplate(shell::AdvertPlayer::kTemplate, buildAdvert);
    library.addTemplate("Popups/BugSnap", buildBugSnap);
    library.addTemplate(shell::LoadingAnimatorController::kTemplate, buildLoadingOverlay);
    library.addTemplate("Popups/CountingCoin", buildCountingCoin);
    library.addTemplate(kRatePrompt, buildRatePrompt);

    // Not every context has this service, and without it there is nothing to set up.
    if (auto* prompt = context.find<device::RatePrompt>()) {
        // Holds the context by reference, so the context must outlive the presenter. The page and
        // the world are looked up at the time of the call, and without a page no prompt appears.
        prompt->presenter = [&context] {
            if (!context.get<Configuration>().ratePage.empty()) context.get<World>().instantiate(kRatePrompt);
        };
    }
}

}  // namespace varlo::content
