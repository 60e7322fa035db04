/*
 * Sets up one curl easy handle from a request, adds it to the multi handle and turns its end into
 * an `HttpTransfer`. The constructor does all the setup, and any option that curl refuses ends it
 * with an exception. While the multi handle is driven, curl passes the reply to `Receive` piece by
 * piece, and `Finish` then takes the gathered text, so it is called once, after the transfer has
 * ended.
 */
#include "engine/http/CurlTransfer.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace tindlewick {
namespace {

constexpr const char* kWebProtocols = "http,https";
constexpr long kMostRedirects = 10;

bool HasControlCharacter(const std::string& text) {
  // Unsigned, so that the bytes of UTF-8 text from 0x80 up do not count as negative and thus as
  // control characters.
  return std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
}

}  // namespace

CurlTransfer::CurlTransfer(CURLM* multi, const HttpRequest& request)
    : multi_(multi), maxReplySize_(request.maxReplySize) {
  SetAddress(request.url);
  SetLimits(request);
  if (request.method == HttpRequest::Method::Post) SetContent(request);
  for (const auto& [name, value] : request.headers) AddHeader(name, value);
  // Set only once the list is complete, because curl keeps the pointer and does not copy the list.
  // The list therefore lives as long as the transfer.
  Set(CURLOPT_HTTPHEADER, headers_.get());
  Set(CURLOPT_WRITEFUNCTION, &Receive);
  // Curl now holds the addresses of this object and its error buffer, so the object must stay
  // where it is until its handle is cleaned up.
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_ERRORBUFFER, errorText_.data());
  if (const CURLMcode code = curl_multi_add_handle(multi_, easy_.get())) {
    throw std::runtime_error(curl_multi_strerror(code));
  }
}

// The handle has to leave the multi handle before it is cleaned up. As the last member, `easy_` is
// then destroyed first, ahead of the headers, form and error buffer that it points to.
CurlTransfer::~CurlTransfer() { curl_multi_remove_handle(multi_, easy_.get()); }

template <class T>
void CurlTransfer::Set(CURLoption option, T value) {
  if (const CURLcode code = curl_easy_setopt(easy_.get(), option, value)) {
    throw std::runtime_error(curl_easy_strerror(code));
  }
}

void CurlTransfer::SetAddress(const std::string& url) {
  const bool web = curl_strnequal(url.c_str(), "http://", 7) || curl_strnequal(url.c_str(), "https://", 8);
  if (!web || HasControlCharacter(url)) throw std::runtime_error("Not a web address");
  Set(CURLOPT_URL, url.c_str());
  Set(CURLOPT_PROTOCOLS_STR, kWebProtocols);
  // Without this limit on redirects, a reply could choose the protocol of the next request.
  Set(CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, kMostRedirects);

  // Parsing the whole certificate bundle takes several frames. The system's folder holds the same authorities, and of
  // those only the one that is needed gets read.
  const char* certificateFolder = nullptr;
  curl_easy_getinfo(easy_.get(), CURLINFO_CAPATH, &certificateFolder);
  // Null takes the bundle away and leaves the folder. A curl that names no folder keeps its
  // bundle.
  if (certificateFolder) Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
}

void CurlTransfer::SetLimits(const HttpRequest& request) {
  Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
  // Less than one byte a second over the whole stall time ends the transfer.
  Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallTimeout.count()));
  // Names are looked up on a thread of curl's. Without this, a time-out or a cancellation would wait for that thread.
  Set(CURLOPT_QUICK_EXIT, 1L);
}

void CurlTransfer::SetContent(const HttpRequest& request) {
  // Asking for "100 Continue" before a large body would cost a second with every server that ignores it.
  AddHeader("Expect", "");
  if (request.multipart.Fields().empty()) {
    if (!request.contentType.empty()) AddHeader("Content-Type", request.contentType);
    // The size comes first, as the next option copies that many bytes at once. Without it curl
    // would stop at the first zero byte of the body.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    return;
  }
  multipart_.reset(curl_mime_init(easy_.get()));
  for (const HttpForm::Field& field : request.multipart.Fields()) {
    curl_mimepart* part = curl_mime_addpart(multipart_.get());
    curl_mime_name(part, field.name.c_str());
    // Curl copies the bytes, so the form need not outlive this call.
    curl_mime_data(part, field.value.data(), field.value.size());
    if (field.fileName.empty()) continue;
    curl_mime_filename(part, field.fileName.c_str());
    curl_mime_type(part, field.contentType.c_str());
  }
  Set(CURLOPT_MIMEPOST, multipart_.get());
}

// An empty value, as for "Expect", leaves nothing after the colon, which makes curl omit its own
// header of that name.
void CurlTransfer::AddHeader(const std::string& name, const std::string& value) {
  const std::string line = name + ": " + value;
  if (HasControlCharacter(line)) throw std::runtime_error("A header holds a control character");
  // Released first, because appending to a list returns the same head, and `reset` would otherwise
  // free the nodes it has just been given.
  headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
}

std::size_t CurlTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
  CurlTransfer& transfer = *static_cast<CurlTransfer*>(self);
  // With a limit of 10 and 8 bytes held, 2 more are taken, but 3 more end the transfer.
  transfer.tooLarge_ = transfer.reply_.size() + count > transfer.maxReplySize_;
  if (transfer.tooLarge_) return CURL_WRITEFUNC_ERROR;
  transfer.reply_.append(bytes, count);
  return count;
}

HttpTransfer CurlTransfer::Finish(CURLcode result) {
  long status = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  HttpTransfer outcome{.done = true, .status = static_cast<int>(status)};
  // Asked first, since curl's result would only speak of a failed write.
  if (tooLarge_) {
    outcome.error = fmt::format("The reply is larger than {} bytes", maxReplySize_);
  } else if (result != CURLE_OK) {
    outcome.error = errorText_[0] ? errorText_.data() : curl_easy_strerror(result);
  } else {
    outcome.body = std::move(reply_);
    // A 204 passes, as 204 / 100 is 2. A 404 is an error that keeps its body.
    if (status / 100 != 2) outcome.error = fmt::format("HTTP status {}", status);
  }
  return outcome;
}

}  // namespace tindlewick
