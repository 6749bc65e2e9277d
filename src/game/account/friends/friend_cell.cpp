/*
 * Fills one new cell from a friend's record as it stands at that moment; the cell keeps no link to
 * the record, so later changes do not reach it by themselves.
 */
#include "game/account/friends/friend_cell.h"

#include "engine/ui/builder.h"
#include "game/account/friends/social_friend.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/match/records/level_curve.h"

namespace varlo::account {

FriendCell& FriendCell::create(GameObject& list, const SocialFriend& person) {
    auto& cell = list.world().instantiate(kTemplate, &list).require<FriendCell>();
    // A friend without a display name is shown by id.
    cell.name->setText(person.titleDisplayName.empty() ? person.playFabID : person.titleDisplayName);
    cell.picture->setPicture(cell.context().shared<PictureCatalogue>().image(person.profilePicName));
    cell.level->setNumber(person.getLevel(cell.context().shared<match::LevelCurve>()));
    cell.pending->setActive(!person.isMutual());
    if (!person.isMutual()) ui::Builder{cell.name->object()}.y(18);
    return cell;
}

}  // namespace varlo::account
