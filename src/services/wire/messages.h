#pragma once

#include <variant>

#include <boost/mp11/algorithm.hpp>

#include "services/backend/records.h"
#include "services/cloud/cloud.h"
#include "services/result.h"
#include "services/rooms/room.h"
#include "services/rooms/value.h"

/// Every message between a device and the server. A message travels as its position in `Request::Body` or
/// `Response::Body` and its fields in order, so add new ones at the end, and raise the version in `pathOf` for any
/// other change. A new request reaches only a server that reads it (see `kRequestKinds`); a new answer or notice is
/// one that an earlier device cannot read, so each goes only in answer to a new request.
namespace varlo::wire {

struct Ping {
    using Answer = Done;
};

// Rooms.

struct Joined {
    rooms::Room room;
    int player = 0;
};

struct Hello {
    using Answer = Done;
    std::string applicationVersion;
};
struct ListRooms {
    using Answer = std::vector<rooms::Room>;
    std::string lobby;
};
struct CreateRoom {
    using Answer = Joined;
    rooms::RoomOptions options;
};
struct JoinRoom {
    using Answer = Joined;
    std::string name;
    std::string password;
};
struct JoinRandomRoom {
    using Answer = Joined;
    std::string lobby;
    rooms::Properties expected;
    int seats = 0;
};
struct LeaveRoom {
    using Answer = Done;
};
/// Also the notice that tells a room of it.
struct RoomAccess {
    using Answer = Done;
    bool open = true;
    bool visible = true;
};
struct DropPlayer {
    using Answer = Done;
    int player = 0;
};
struct RaiseEvent {
    using Answer = Done;
    uint8_t code = 0;
    rooms::Value content;
    rooms::EventOptions options;
};

struct PlayerJoined {
    int player = 0;
};
/// Also sent to the one who left or was dropped.
struct PlayerLeft {
    int player = 0;
};
struct Event {
    uint8_t code = 0;
    rooms::Value content;
    int sender = 0;
};

// Logins and links.

struct Login {
    std::string playerId;
    /// Takes the login up again on a new link.
    std::string ticket;
};
struct SocialToken {
    std::string text;
    std::string userId;
};

struct DeviceLogin {
    using Answer = Login;
    backend::DeviceKind kind{};
    std::string deviceId;
    bool createAccount = false;
};
struct PasswordLogin {
    using Answer = Login;
    backend::Identifier by{};
    std::string name;
    std::string password;
};
struct SocialLogin {
    using Answer = Login;
    std::string token;
};
struct ResumeLogin {
    using Answer = Done;
    std::string ticket;
};
struct SocialSignIn {
    using Answer = SocialToken;
    std::string name;
    std::string password;
};
struct LinkDevice {
    using Answer = Done;
    backend::DeviceKind kind{};
    std::string deviceId;
    bool force = false;
};
struct LinkSocial {
    using Answer = Done;
    std::string token;
    bool force = false;
};
struct UnlinkSocial {
    using Answer = Done;
};
struct AddPassword {
    using Answer = Done;
    std::string username;
    std::string email;
    std::string password;
};
struct SendRecoveryEmail {
    using Answer = Done;
    std::string email;
};

// What an account holds.

struct GetAccountInfo {
    using Answer = backend::AccountInfo;
    backend::Identifier by{};
    std::string value;
};
struct SetDisplayName {
    using Answer = std::string;
    std::string name;
};
struct GetUserData {
    using Answer = backend::UserData;
    std::string playerId;
};
struct UpdateUserData {
    using Answer = Done;
    backend::UserDataUpdate update;
};
struct GetInventory {
    using Answer = backend::Inventory;
};
struct AddCurrency {
    using Answer = int;
    std::string currency;
    int amount = 0;
};
struct Buy {
    using Answer = backend::Receipt;
    backend::Purchase purchase;
    std::string orderId;
};
struct GetFriends {
    using Answer = std::vector<backend::Friend>;
};
struct AddFriend {
    using Answer = Done;
    backend::Identifier by{};
    std::string value;
};
struct RemoveFriend {
    using Answer = Done;
    std::string playerId;
};

// The cloud database.

struct CloudUser {
    std::string id;
    std::string messagingToken;
};

struct CloudSignIn {
    using Answer = CloudUser;
};
struct ReadNode {
    using Answer = cloud::Snapshot;
    cloud::Path path;
};
struct SetNode {
    using Answer = Done;
    cloud::Path path;
    std::string value;
};
struct PushChild {
    using Answer = std::string;
    cloud::Path path;
    std::string value;
};
struct RemoveChild {
    using Answer = Done;
    cloud::Path path;
    std::string key;
};
struct RemoveNode {
    using Answer = Done;
    cloud::Path path;
};
struct Listen {
    using Answer = Done;
    cloud::Path path;
    /// The last key that this listener has seen.
    std::string after;
};
struct Subscribe {
    using Answer = Done;
    std::string topic;
};

// What an account holds, again.

/// Answered with the receipt of the order, whose charge it gives back.
struct TakeBack {
    using Answer = backend::Receipt;
    std::string orderId;
};

struct ChildAdded {
    cloud::Path path;
    cloud::Child child;
};
struct TopicMessage {
    std::string topic;
    std::string text;
};

struct Request {
    using Body =
        std::variant<Ping, Hello, ListRooms, CreateRoom, JoinRoom, JoinRandomRoom, LeaveRoom, RoomAccess, DropPlayer,
                     RaiseEvent, DeviceLogin, PasswordLogin, SocialLogin, ResumeLogin, SocialSignIn, LinkDevice,
                     LinkSocial, UnlinkSocial, AddPassword, SendRecoveryEmail, GetAccountInfo, SetDisplayName,
                     GetUserData, UpdateUserData, GetInventory, AddCurrency, Buy, GetFriends, AddFriend, RemoveFriend,
                     CloudSignIn, ReadNode, SetNode, PushChild, RemoveChild, RemoveNode, Listen, Subscribe, TakeBack>;

    /// 0 asks for no answer.
    int id = 0;
    Body body;
};

/// Where `Message` stands in `Request::Body`.
template <class Message>
constexpr size_t kKindOf = boost::mp11::mp_find<Request::Body, Message>::value;
/// The first message of each link is a notice that holds nothing but the number of kinds of request that the server
/// reads, the first so many of `Request::Body`; earlier devices pass it over. A server that tells none reads those
/// before `TakeBack`. It answers one of a kind that it does not read with `ServiceError::UnknownRequest`, and the
/// device sends it none.
constexpr int kRequestKinds = std::variant_size_v<Request::Body>;
constexpr int kRequestKindsUntold = kKindOf<TakeBack>;

struct Response {
    using Body = std::variant<Done, ServiceError, int, std::string, Joined, std::vector<rooms::Room>, RoomAccess,
                              PlayerJoined, PlayerLeft, Event, Login, SocialToken, backend::AccountInfo,
                              backend::UserData, backend::Inventory, backend::Receipt, std::vector<backend::Friend>,
                              CloudUser, cloud::Snapshot, ChildAdded, TopicMessage>;

    /// The request that it answers; 0 for a notice.
    int id = 0;
    Body body;
};

}  // namespace varlo::wire
