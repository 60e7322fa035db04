#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tindlewick {

/// A real web server on a free loopback port, which records every request. A path without a handler answers 404.
///
///   LoopbackHttpServer server;
///   server.On("/check", {.body = "{}"});
///   ... point a setting at server.Url(), play, then look at server.Requests()
class LoopbackHttpServer {
 public:
  struct Part {
    std::string content;
    std::string fileName;
    std::string contentType;
  };

  struct Request {
    std::string method;
    std::string path;
    /// The path with its query, as it was sent.
    std::string target;
    /// By their names in lower case.
    std::map<std::string, std::string> headers;
    /// As it was sent; empty for a multipart form.
    std::string body;
    /// The decoded keys of the query and of a url-encoded body.
    std::map<std::string, std::string> fields;
    /// The fields of a multipart form.
    std::map<std::string, Part> parts;
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    /// Holds the reply back until `Release` is called or the server is destroyed.
    bool stall = false;
    /// Announces the whole body but hangs up after half of it.
    bool cutOff = false;
  };

  /// Runs on a thread of the server's.
  using Handler = std::function<Reply(const Request&)>;

  LoopbackHttpServer();
  ~LoopbackHttpServer();

  /// An address on which nothing listens.
  static std::string RefusingUrl();
  std::string Url(const std::string& path = "") const;

  /// Answers GET and POST of exactly this path, in place of any earlier handler.
  void On(const std::string& path, Reply reply);
  /// The same with a reply made for each request. A template, so that a braced reply never looks like a handler.
  template <std::invocable<const Request&> Answer>
  void On(const std::string& path, Answer answer) {
    SetHandler(path, Handler(std::move(answer)));
  }

  /// Lets every stalled reply go, those to come too.
  void Release();

  /// All that has arrived so far, oldest first.
  std::vector<Request> Requests() const;

 private:
  struct State;

  void SetHandler(const std::string& path, Handler handler);

  std::unique_ptr<State> state_;
};

}  // namespace tindlewick
