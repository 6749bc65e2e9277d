/*
 * Checks the stored profile across relaunches and lost links, then the plain text rules for email
 * addresses and for the order of friends. The profile tests write a value on one side, log in
 * again and see which side wins.
 */
#include "game/account/names.h"
#include "support/account_steps.h"

namespace varlo::test {
namespace {

TEST(Profile, ANewAccountGetsADefaultNameThatLasts) {
    drive::Driver driver;
    Device& ann = driver.regular("ann").wait(0.5f);
    const std::string name = playerOf(ann).playerName;
    // The pattern allows 10 to 20 characters: 2 to 7, an underscore, 3 to 8, and the fixed ending
    // of four.
    EXPECT_THAT(name, testing::MatchesRegex("[a-z0-9]{2,7}_[a-z0-9]{3,8}1b35"));
    EXPECT_EQ(playerOf(relaunch(ann)).playerName, name);
}

TEST(Profile, TheHigherCountWinsAndOneThatDoesNotParseIsMissing) {
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    // The cached count is written after the wait and just before the relaunch, so the login has to
    // reconcile it with the backend's. A null remote leaves the backend as the previous call left
    // it.
    const auto pointsAfterLogin = [&](int cached, const char* remote) {
        if (remote) ann.context().get<backend::Backend>().updateUserData({{{"points", remote}}}, {});
        ann.wait(0.1f).settings().setInt("player_points", cached);
        return playerOf(relaunch(ann)).playerPoints;
    };
    EXPECT_EQ(pointsAfterLogin(25, "40"), 40);
    // This does not fit a 32-bit int, so it counts as missing and the cached 25 stands.
    EXPECT_EQ(pointsAfterLogin(25, "99999999999"), 25);
    EXPECT_EQ(pointsAfterLogin(25, "10"), 25);
    EXPECT_EQ(pointsAfterLogin(1, nullptr), 25) << "the backend was raised";
}

TEST(Profile, APictureChosenWhileTheServerIsAwayOutlivesItsReturn) {
    drive::Driver driver;
    Device& ann = named(driver, "ann");
    playerOf(ann).setProfilePicture("DefaultFemale");
    // The wait lets the first picture reach the server, so the server's older choice competes with
    // the later one made offline.
    ann.wait(0.1f).network().reach = Reach::Cut;
    playerOf(ann.wait(0.1f)).setProfilePicture("DefaultMale");
    ann.network() = {};
    EXPECT_EQ(playerOf(ann.wait(5)).profilePicName, "DefaultMale");
    EXPECT_EQ(playerOf(relaunch(ann)).profilePicName, "DefaultMale");
}

TEST(Names, TheEmailPatternTakesWhatItShouldHoweverLongTheText) {
    using account::looksLikeEmail;
    // The lists sit close to the limits: an address part of 255 passes and 256 fails, and a
    // trailing newline is enough to refuse.
    for (const char* good : {"ab@mail.info", "a@ex.org", "a.b-c@one.two.uk", "åsa@ex.se", "ab@10.0.255.1"})
        EXPECT_TRUE(looksLikeEmail(good)) << good;
    for (const char* bad : {"ab@x.org", "1@ex.org", "ab@ex.museum", "ab@10.0.256.1", "ab@example", "ab@ex.org\n", ""})
        EXPECT_FALSE(looksLikeEmail(bad)) << bad;

    // With two repeats that share letters, each further label would multiply the ways to fail.
    std::string labels = "ab@";
    for (int i = 0; i < 24; ++i) labels += "aaaaaaaaa.";
    EXPECT_FALSE(looksLikeEmail(labels + "!"));
    EXPECT_FALSE(looksLikeEmail(std::string(1 << 20, 'a')));
}

TEST(Names, FriendsSortAsWordsAndNotAsBytes) {
    const account::SocialFriend accented{"émile"};
    const account::SocialFriend capital{"Zoe"};
    const account::SocialFriend nameless{"", "F00"};
    // As bytes, the accented letter would come after both capitals. The nameless friend sorts by
    // its second field, between the two names.
    EXPECT_LT(accented.CompareTo(&nameless), 0);
    EXPECT_LT(nameless.CompareTo(&capital), 0);
}

}  // namespace
}  // namespace varlo::test
