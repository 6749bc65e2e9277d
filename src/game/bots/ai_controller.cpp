/*
 * Passes the calls of the engine and the match on to the bot's three collaborators, which are
 * built on a reference to this component and share its public fields as their common state.
 * `awake` adds the participant record, so naming the bot, wiring its ball and taking attacks all
 * need it to have run. `fixedUpdate` then paces the turn that `startBotTurn` begins.
 */
#include "game/bots/ai_controller.h"

#include "engine/core/resources.h"
#include "game/bots/play/bot_swing.h"
#include "game/bots/play/bot_turn.h"
#include "game/bots/profile/bot_persona.h"
#include "game/match/attacks/attack_kinds.h"
#include "game/match/pieces/ball_controller.h"
#include "game/match/pieces/player_controller.h"
#include "game/match/records/base_player.h"

namespace varlo::bots {

std::vector<std::string> AIController::getAllBotNames(const Context& context) {
    return context.get<Resources>().textRecord("BotNames")["names"].as<std::vector<std::string>>();
}

AIController::AIController()
    : persona_(std::make_unique<BotPersona>(*this)),
      turn_(std::make_unique<BotTurn>(*this)),
      swing_(std::make_unique<BotSwing>(*this)) {}

AIController::~AIController() = default;

void AIController::awake() {
    basePlayer = object().add<match::BasePlayer>();
    basePlayer->isBot = true;
    basePlayer->aiController = this;
    persona_->makeProfile();
}

void AIController::fixedUpdate() {
    turn_->step();
}

void AIController::setBotName(std::string name) {
    basePlayer->setPlayerName(std::move(name));
}

void AIController::onNetworkManagerReady() {
    persona_->enterRoom();
}

void AIController::setupBallCallbacks() {
    match::BallController& ball = *basePlayer->playerController->ballController;
    ball.chatResponseEventCallback = guarded(*this, &AIController::respondToChatEvent);
    ball.gotAttackCallback = guarded(*this, &AIController::gotAttackCallback);
}

void AIController::respondToChatEvent(AIChatResponseType eventType) {
    persona_->respondToChatEvent(eventType);
}

void AIController::startBotTurn() {
    turn_->begin();
}

// The attack fields stay as they are, so an attack picked up before control was given up is still
// held.
void AIController::endTurn() {
    inBootAttackMode = isInSwing = hasControl = ballInMotion = false;
}

// A platform counts only while an attack may be picked up, and only for the bot's own ball.
// Clearing `attackAvailable` makes further platforms do nothing until it is set again.
void AIController::gotAttackCallback(int attackIndex, GameObject& ball) {
    if (!attackAvailable || basePlayer->playerController->playerBall != &ball) return;
    currentAttack = match::attackForIndex(attackIndex);
    madeItThroughTarget = true;
    attackAvailable = false;
    hasAttack = true;
}

void AIController::applyHitToBall() {
    swing_->applyHitToBall();
}

}  // namespace varlo::bots
