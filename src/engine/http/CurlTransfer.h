#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>
#include <string>

#include "engine/http/HttpClient.h"

namespace tindlewick {

/// One web request as a member of a curl multi handle, from its construction to its destruction. Only `HttpClient`
/// includes this header.
class CurlTransfer {
 public:
  /// Throws std::runtime_error when the request cannot be sent as it is.
  CurlTransfer(CURLM* multi, const HttpRequest& request);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  ~CurlTransfer();

  bool Is(const CURL* easy) const { return easy == easy_.get(); }
  /// The outcome, once curl has reported the end of the transfer with `result`.
  HttpTransfer Finish(CURLcode result);

 private:
  template <class T>
  void Set(CURLoption option, T value);
  void SetAddress(const std::string& url);
  void SetLimits(const HttpRequest& request);
  void SetContent(const HttpRequest& request);
  void AddHeader(const std::string& name, const std::string& value);
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);

  CURLM* multi_;
  std::size_t maxReplySize_;
  std::string reply_;
  bool tooLarge_ = false;
  std::array<char, CURL_ERROR_SIZE> errorText_{};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<curl_mime, decltype(&curl_mime_free)> multipart_{nullptr, curl_mime_free};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace tindlewick
