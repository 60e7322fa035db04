/*
 * Connects an offerwall by its SDK key, reports connection and version, and takes the privacy
 * choices as one struct, whose defaults set neither GDPR nor the age flag.
 */
#pragma once

#include <string>

namespace tindlewick {

struct OfferwallPrivacyPolicy {
  bool subjectToGdpr = false;
  std::string userConsent;
  bool belowConsentAge = false;
  std::string usPrivacy;
};

class ISecondOfferwallSdk {
 public:
  virtual ~ISecondOfferwallSdk() = default;

  virtual void Connect(const std::string& sdkKey) = 0;
  virtual bool IsConnected() const = 0;
  virtual void SetPrivacyPolicy(const OfferwallPrivacyPolicy& policy) = 0;
  virtual std::string Version() const = 0;
};

}  // namespace tindlewick
