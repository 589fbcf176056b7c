#pragma once

class FightBusiness;
class GiftBusiness;
class MarqueeBusiness;
class NSound;
class UserBusiness;
class UserEntity;

// Short ways to the parts of HeronData that the whole game uses. HeronData owns them all.
namespace client {

// The player's profile, and the rules that change and save it.
UserEntity& user();
UserBusiness& userBusiness();
// The record of the fight that is chosen, running or just over.
FightBusiness& fight();
GiftBusiness& gifts();
MarqueeBusiness& marquee();
NSound& sound();

} // namespace client
