/*
 * Checks the rules for display names against the game that draws them: the backend's width measure
 * against the fonts, the widest permitted name against a friend cell, and the game's own refusal
 * of a bad name before it asks the server.
 */
#include <unicode/uniset.h>
#include <unicode/uspoof.h>

#include "engine/ui/text/fonts.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/widgets/text.h"
#include "game/account/friends/friend_cell.h"
#include "services/backend/display_names.h"
#include "support/account_steps.h"

namespace varlo::test {
namespace {

// What the width of a name is measured against: how the game draws it.
TEST(DisplayNames, TheMeasureOfANameNeverFallsShortOfTheGamesDrawing) {
    ui::Fonts fonts;
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeSet allowed;
    allowed.addAll(*icu::UnicodeSet::fromUSet(uspoof_getRecommendedSet(&status)));
    allowed.addAll(*icu::UnicodeSet::fromUSet(uspoof_getInclusionSet(&status)));
    ASSERT_TRUE(U_SUCCESS(status));
    int shortfalls = 0;
    for (int32_t range = 0; range < allowed.getRangeCount(); ++range) {
        for (UChar32 point = allowed.getRangeStart(range); point <= allowed.getRangeEnd(range); ++point) {
            const auto character = static_cast<char32_t>(point);
            const float measure = backend::displayNameWidth(ui::encodeUtf8({&character, 1}));
            // Each shortfall is counted, but only the first nine are described, so that a wrong
            // font does not flood the output.
            if (fonts.advance(character) > measure && ++shortfalls < 10)
                ADD_FAILURE() << fmt::format("U+{:04X} draws {} ems, measured {}", point, fonts.advance(character),
                                             measure);
        }
    }
    EXPECT_EQ(shortfalls, 0);
}

TEST(DisplayNames, TheWidestNameThatTheRulesAllowFitsAnAddFriendsCell) {
    drive::Driver driver;
    named(driver, "bob");
    Device& ann = named(driver, "ann");
    // Searching for bob is what puts a friend cell on the screen to measure.
    ann.tap("AddFriendsButton").tap("UsernameButton").type("bob").tap("SubmitButton").wait(0.5f);
    ui::Text& name = *ann.find<account::FriendCell>("FriendCell(Clone)").name;
    // The widest name is given in ems, so multiplying by the smallest font size gives the width
    // that it needs when shrunk as far as allowed.
    EXPECT_GE(ui::rectOf(name.object()).width(), backend::kWidestDisplayName * name.style.minSize);

    // The widest letter of all, as many times as a name may hold a character.
    std::string widest;
    for (int i = 0; i < 25; ++i) widest += "\u0633";
    ASSERT_FALSE(backend::displayNameFault(widest));
    name.setText(widest);
    EXPECT_FALSE(name.truncated());
    // Fifty letters must be cut off, which shows that truncated() does report a name that is too
    // wide.
    name.setText(widest + widest);
    EXPECT_TRUE(name.truncated());
}

TEST(DisplayNames, TheGameAsksForNoNameThatTheServerWouldRefuse) {
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    std::vector<bool> answers;
    for (const char* name : {"x, @bob", "Zo\u00EB"})
        playerOf(ann).setPlayerName(name, [&](bool success) { answers.push_back(success); });
    ann.wait(0.5f);
    // The first name is refused on the device, as the log line shows; the second is accepted and
    // stored in lower case.
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
    EXPECT_EQ(ann.logged("Did not ask for the name"), 1);
    EXPECT_EQ(playerOf(ann).playerName, "zo\u00EB");
}

}  // namespace
}  // namespace varlo::test
