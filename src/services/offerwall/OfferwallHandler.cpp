/*
 * Links the offerwall SDK to the coin balance. Closing the wall triggers a request for credits,
 * and the answer arrives separately through onCredited, where a positive amount is granted. Both
 * listeners live from OnEnable to OnDisable, so the handler must be enabled when an answer comes.
 */
#include "services/offerwall/OfferwallHandler.h"

#include "data/CoinBalance.h"
#include "engine/platform/Log.h"
#include "helpers/StringHelper.h"
#include "services/sdk/Sdks.h"

namespace tindlewick {
namespace {

IOfferwallSdk& Sdk() { return *Sdks::I().offerwall; }

std::string ValueOf(const IOfferwallSdk::Credits& dict, const std::string& key) {
  const auto found = dict.find(key);
  return found == dict.end() ? std::string() : found->second;
}

}  // namespace

void OfferwallHandler::ShowOfferwall() { Sdk().ShowOfferwall("DefaultOfferWall"); }
void OfferwallHandler::CheckForCredits() { Sdk().RequestCredits(); }

// The SDK's other events are of no concern to the player.
void OfferwallHandler::OnEnable() {
  Sdk().onClosed.Add(this, &OfferwallHandler::OfferwallClosedEvent);
  Sdk().onCredited.Add(this, &OfferwallHandler::OfferwallAdCreditedEvent);
}

void OfferwallHandler::OnDisable() {
  Sdk().onClosed.Remove(this, &OfferwallHandler::OfferwallClosedEvent);
  Sdk().onCredited.Remove(this, &OfferwallHandler::OfferwallAdCreditedEvent);
}

void OfferwallHandler::OfferwallAdCreditedEvent(const IOfferwallSdk::Credits& dict) {
  const std::string text = ValueOf(dict, "credits");
  Log::Debug("I got OfferwallAdCreditedEvent, current credits = " + text +
             " totalCredits = " + ValueOf(dict, "totalCredits"));
  // Text that does not parse counts as 0, and anything below 1 stops here, so an answer can never
  // lower the balance.
  const std::int64_t credits = StringHelper::TryParse<std::int64_t>(text).value_or(0);
  if (credits <= 0) return;
  // The callback owns a copy of updateCash instead of capturing this, so it does not depend on the
  // handler still existing.
  CoinBalance::GrantAndTell(credits, [updateCash = updateCash] { updateCash(); });
}

}  // namespace tindlewick
