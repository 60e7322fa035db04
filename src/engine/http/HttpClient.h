#pragma once

#include <memory>
#include <string>

#include "engine/http/HttpRequest.h"

namespace tindlewick {

/// The outcome of a request, filled in all at once by `HttpClient::Poll`.
struct HttpTransfer {
  bool IsDone() const { return done; }
  /// Done, with a whole reply of status 2xx.
  bool Ok() const { return done && error.empty(); }

  bool done = false;
  /// 0 when no reply came. A local file gives 200, or 404 when there is none.
  int status = 0;
  /// The whole reply, that of an error status too; never a part of one.
  std::string body;
  /// What went wrong, or empty.
  std::string error;
};

/// HTTP that never waits: requests move on a little in each frame. Certificates are verified, and redirects are
/// followed to http and https only. Main thread only.
///
///   const auto transfer = http.Send(HttpRequest::Get(url));
///   while (!transfer->IsDone()) co_await NextFrame();
class HttpClient {
 public:
  HttpClient();
  /// Transfers that are still running end as failed.
  ~HttpClient();

  /// The transfer is never done before the next `Poll`; a bad address fails there like any other request.
  /// Dropping the last reference cancels it.
  [[nodiscard]] std::shared_ptr<HttpTransfer> Send(HttpRequest request);

  /// The frame calls it once. It costs nothing while the client is idle.
  void Poll();
  bool IsIdle() const;

 private:
  struct Jobs;

  std::unique_ptr<Jobs> jobs_;
};

}  // namespace tindlewick
