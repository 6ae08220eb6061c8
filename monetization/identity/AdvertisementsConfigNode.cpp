/*
 * Each node asks for a new identifier when constructed, and its error text starts empty.
 */
#include "monetization/identity/AdvertisementsConfigNode.h"

#include "framework/utility/SimpleGuid.h"

namespace game {

AdvertisementsConfigNode::AdvertisementsConfigNode()
    : editorAdvertisementIdentifierStatus(framework::SimpleGuid::NewGuid(32), "", true) {}

}  // namespace game
