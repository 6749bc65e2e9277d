#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "engine/core/math.h"
#include "game/match/attacks/attack_kinds.h"
#include "game/match/records/colors.h"

/// The events of a match. Each is declared once: its `fields` both write it and read it back with its checks.
namespace varlo::net {

/// How the fields make up an event's content.
enum class Shape { Empty, Single, Ints, List };
enum class From {
    Anyone,
    Master,
    TurnHolder,
    /// Or the master, to the next seat, once the turn has run over its time and its device has long been silent.
    TurnHolderOrMaster,
};
enum class During {
    Room,       ///< Before the start.
    Play,       ///< From the first turn to the win.
    PlayOrEnd,  ///< And on the results.
    Always,
};

struct Rules {
    uint8_t code;
    Shape shape;
    From from;
    During during;
};

/// Visits the fields of a message in order.
///
/// Seats move down when somebody leaves, and an event may cross that leave on its way. So a seat travels as the player
/// id of the participant in it, and is looked up again on arrival.
class Fields {
public:
    static constexpr int kMost = std::numeric_limits<int>::max();

    virtual void seat(int& seat) = 0;
    /// It must be the sender's.
    virtual void ownSeat(int& seat) = 0;
    /// When that participant has gone, the one who follows.
    virtual void seatOrNext(int& seat) = 0;
    virtual void integer(int& value, int least = 0, int most = kMost) = 0;
    virtual void number(float& value) = 0;
    virtual void text(std::string& value) = 0;
    virtual void position(Vec3& value) = 0;
    virtual void rotation(Quat& value) = 0;
    /// Whether an optional last field is there; a writer answers `wanted`.
    virtual bool more(bool wanted) = 0;

protected:
    ~Fields() = default;
};

struct SeatPose {
    int seat = 0;
    Vec3 position;
    Quat rotation;
};

/// A message that only names its sender's seat.
struct OwnSeat {
    int seat = 0;
    void fields(Fields& f) { f.ownSeat(seat); }
};

struct NoFields {
    void fields(Fields&) {}
};

struct ColorTakenEvent {
    static constexpr Rules kRules{1, Shape::Ints, From::Anyone, During::Always};
    int seat = 0;
    int color = 0;
    void fields(Fields& f) {
        f.ownSeat(seat);
        f.integer(color, 0, match::kColorCount - 1);
    }
};

struct UpdateBallMsg : SeatPose {
    static constexpr Rules kRules{2, Shape::List, From::TurnHolder, During::Play};
    void fields(Fields& f) {
        f.seat(seat);
        f.position(position);
        f.rotation(rotation);
    }
};

struct UpdateMalletMsg : SeatPose {
    static constexpr Rules kRules{3, Shape::List, From::TurnHolder, During::Play};
    void fields(Fields& f) {
        f.ownSeat(seat);
        f.position(position);
        f.rotation(rotation);
    }
};

struct SyncStopWatchMsg {
    static constexpr Rules kRules{4, Shape::Single, From::TurnHolder, During::Play};
    float runTime = 0;
    void fields(Fields& f) { f.number(runTime); }
};

/// Sent in place of the last target's progress, so it is believed only for a seat that has passed all the others.
struct GameWonMsg {
    static constexpr Rules kRules{5, Shape::Single, From::TurnHolder, During::Play};
    int winner = 0;
    void fields(Fields& f) { f.seat(winner); }
};

struct AttackPlacedMsg {
    static constexpr Rules kRules{6, Shape::List, From::TurnHolder, During::Play};
    int seat = 0;
    Vec3 position;
    int type = match::kMineType;
    int id = 0;
    float rotation = 0;
    void fields(Fields& f) {
        f.ownSeat(seat);
        f.position(position);
        f.integer(type, match::kMineType, match::kReverseMineType);
        f.integer(id, 0, Fields::kMost / 2);
        if (f.more(type != match::kMineType)) f.number(rotation);
    }
};

struct HideEmbedMsg : OwnSeat {
    static constexpr Rules kRules{7, Shape::Single, From::TurnHolder, During::Play};
};

struct SledgeHammerAttackMsg {
    static constexpr Rules kRules{8, Shape::Ints, From::TurnHolder, During::Play};
    int target = 0;
    int attacker = 0;
    void fields(Fields& f) {
        f.seat(target);
        f.ownSeat(attacker);
    }
};

struct AttackSetOffMsg {
    static constexpr Rules kRules{9, Shape::Single, From::TurnHolder, During::Play};
    std::string objectName;
    void fields(Fields& f) { f.text(objectName); }
};

struct BootAttackEnabledMsg {
    static constexpr Rules kRules{10, Shape::Ints, From::TurnHolder, During::Play};
    int attacker = 0;
    int target = 0;
    void fields(Fields& f) {
        f.ownSeat(attacker);
        f.seat(target);
    }
};

/// Reserved: never sent, and without effect.
struct ShowMineExplosionMsg : NoFields {
    static constexpr Rules kRules{11, Shape::Empty, From::Anyone, During::Always};
};

struct UpdateCurrentPlayerMsg {
    static constexpr Rules kRules{12, Shape::Single, From::TurnHolderOrMaster, During::Play};
    int seat = 0;
    void fields(Fields& f) { f.seatOrNext(seat); }
};

struct SwingMsg : OwnSeat {
    static constexpr Rules kRules{13, Shape::Single, From::TurnHolder, During::Play};
};

struct PlayerWicketCompletionMsg {
    static constexpr Rules kRules{14, Shape::List, From::TurnHolder, During::Play};
    int seat = 0;
    int progress = 0;
    void fields(Fields& f) {
        f.seat(seat);
        f.integer(progress);
    }
};

/// Restores a participant who has come back. No device sends it yet.
struct UpdatePlayerOldPosMsg {
    static constexpr Rules kRules{15, Shape::List, From::TurnHolder, During::Play};
    int seat = 0;
    int progress = 0;
    Vec3 position;
    void fields(Fields& f) {
        f.seat(seat);
        f.integer(progress);
        for (int axis = 0; axis < 3; ++axis) f.number(position[axis]);
    }
};

struct ChatMsg {
    static constexpr Rules kRules{16, Shape::Ints, From::Anyone, During::PlayOrEnd};
    static constexpr int kEmoji = 0;
    static constexpr int kText = 1;
    int seat = 0;
    int kind = kText;
    int group = 0;
    int index = 0;
    void fields(Fields& f) {
        f.ownSeat(seat);
        f.integer(kind, kEmoji, kText);
        f.integer(group, -1);
        f.integer(index, -1);
    }
};

struct HideBootAttackMsg : OwnSeat {
    static constexpr Rules kRules{17, Shape::Single, From::TurnHolder, During::Play};
};

struct GetConfirmColorMsg {
    static constexpr Rules kRules{18, Shape::Single, From::Anyone, During::Room};
    int color = 0;
    void fields(Fields& f) { f.integer(color, 0, match::kColorCount - 1); }
};

struct ConfirmColorMsg {
    static constexpr Rules kRules{19, Shape::Ints, From::Anyone, During::Room};
    int askerID = 0;
    int denied = 0;
    void fields(Fields& f) {
        f.integer(askerID);
        f.integer(denied, 0, 1);
    }
};

struct ProfileInfoMsg {
    static constexpr Rules kRules{20, Shape::List, From::Anyone, During::Room};
    int seat = 0;
    std::string name;
    std::string malletType;
    std::string ballType;
    std::string profilePicName;
    int gamesPlayed = 0;
    int points = 0;
    void fields(Fields& f) {
        f.ownSeat(seat);
        for (std::string* each : {&name, &malletType, &ballType, &profilePicName}) f.text(*each);
        f.integer(gamesPlayed, -Fields::kMost);
        f.integer(points, -Fields::kMost);
    }
};

struct StartGameMsg {
    static constexpr Rules kRules{21, Shape::Single, From::Master, During::Always};
    int hostID = 0;
    void fields(Fields& f) { f.integer(hostID); }
};

struct HideChatMsg : OwnSeat {
    static constexpr Rules kRules{22, Shape::Single, From::Anyone, During::PlayOrEnd};
};

struct ConfirmLastMsg : NoFields {
    static constexpr Rules kRules{23, Shape::Empty, From::Anyone, During::Always};
};

struct StartCountdownMsg : NoFields {
    static constexpr Rules kRules{24, Shape::Empty, From::Master, During::Room};
};

struct StopCountdownMsg : NoFields {
    static constexpr Rules kRules{25, Shape::Empty, From::Master, During::Room};
};

using Message =
    std::variant<ColorTakenEvent, UpdateBallMsg, UpdateMalletMsg, SyncStopWatchMsg, GameWonMsg, AttackPlacedMsg,
                 HideEmbedMsg, SledgeHammerAttackMsg, AttackSetOffMsg, BootAttackEnabledMsg, ShowMineExplosionMsg,
                 UpdateCurrentPlayerMsg, SwingMsg, PlayerWicketCompletionMsg, UpdatePlayerOldPosMsg, ChatMsg,
                 HideBootAttackMsg, GetConfirmColorMsg, ConfirmColorMsg, ProfileInfoMsg, StartGameMsg, HideChatMsg,
                 ConfirmLastMsg, StartCountdownMsg, StopCountdownMsg>;

}  // namespace varlo::net
