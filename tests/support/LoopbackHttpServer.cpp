/*
 * Runs an httplib server on a thread of its own and turns each GET or POST into a Request, which
 * State::Answer records and passes to the handler for that path; Write then copies the Reply into
 * the library's response. Handlers, recorded requests and the release flag are shared by the
 * test's thread and the library's threads under one mutex. A fixed reply is wrapped in a handler
 * too, so there is a single way to answer. The constructor returns once the server runs, and the
 * destructor lets stalled replies go before it stops and joins.
 */
#include "support/LoopbackHttpServer.h"

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tindlewick {
namespace {

using Request = LoopbackHttpServer::Request;
using Reply = LoopbackHttpServer::Reply;

const std::string kHost = "127.0.0.1";

/// A proxy in the developer's environment must not get the tests' requests.
[[maybe_unused]] const int kProxyBypassed = setenv("no_proxy", "*", 1);

Request ReadHead(const httplib::Request& sent) {
  Request request{.method = sent.method, .path = sent.path, .target = sent.target};
  request.fields.insert(sent.params.begin(), sent.params.end());
  for (const auto& [name, value] : sent.headers) {
    std::string lowerName = name;
    for (char& c : lowerName) c = static_cast<char>(std::tolower(c));
    request.headers[lowerName] = value;
  }
  return request;
}

/// Reads the body itself, because the library refuses url-encoded ones above 8 KiB.
Request ReadPost(const httplib::Request& sent, const httplib::ContentReader& read) {
  // The query's fields go in first and insert keeps an existing key, so the query wins over the
  // form: "?a=1" with a body of "a=2" leaves `a` at "1".
  Request request = ReadHead(sent);
  // Points to where the next bytes belong: the body at first, then the content of the part begun
  // last. Adding to a map does not move its elements, so the pointer stays valid as parts are
  // added.
  std::string* content = &request.body;
  const auto append = [&](const char* bytes, std::size_t size) {
    content->append(bytes, size);
    return true;
  };
  const auto beginPart = [&](const httplib::MultipartFormData& head) {
    request.parts[head.name] = {.fileName = head.filename, .contentType = head.content_type};
    content = &request.parts[head.name].content;
    return true;
  };
  sent.is_multipart_form_data() ? read(beginPart, append) : read(append);

  if (sent.get_header_value("Content-Type") == "application/x-www-form-urlencoded") {
    httplib::Params form;
    httplib::detail::parse_query_text(request.body, form);
    request.fields.insert(form.begin(), form.end());
  }
  return request;
}

void Write(const Reply& reply, httplib::Response& response) {
  response.status = reply.status;
  response.headers.insert(reply.headers.begin(), reply.headers.end());
  if (!reply.cutOff) {
    response.body = reply.body;
    return;
  }
  // The provider runs after this function has returned, hence the copy of `reply`. The full size
  // is announced, but a body of 10 bytes sends 5, and returning false then makes the library give
  // up the connection.
  response.set_content_provider(reply.body.size(), "text/plain", [reply](auto, auto, httplib::DataSink& sink) {
    sink.write(reply.body.data(), reply.body.size() / 2);
    return false;
  });
}

}  // namespace

struct LoopbackHttpServer::State {
  Reply Answer(const Request& request) {
    // The request is recorded before the lookup, so those answered with 404 are listed too. The
    // handler is copied and runs without the lock, so it may itself call On or Requests without a
    // deadlock.
    std::unique_lock guard(lock);
    requests.push_back(request);
    if (!handlers.contains(request.path)) return {.status = 404};
    const Handler handler = handlers[request.path];
    guard.unlock();
    Reply reply = handler(request);
    guard.lock();
    // A reply that does not stall passes at once. Waiting gives up the lock, so other requests are
    // still answered, and `released` is never reset, so later stalls pass as well.
    releasing.wait(guard, [&] { return released || !reply.stall; });
    return reply;
  }

  httplib::Server server;
  int port = 0;
  std::thread listener;

  std::mutex lock;
  std::map<std::string, Handler> handlers;
  std::vector<Request> requests;
  std::condition_variable releasing;
  bool released = false;
};

LoopbackHttpServer::LoopbackHttpServer() : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.server.Get(".*", [&state](const httplib::Request& sent, httplib::Response& response) {
    Write(state.Answer(ReadHead(sent)), response);
  });
  state.server.Post(
      ".*", [&state](const httplib::Request& sent, httplib::Response& response, const httplib::ContentReader& read) {
        Write(state.Answer(ReadPost(sent, read)), response);
      });
  // A connection that is kept alive would hold up the destructor for seconds.
  state.server.set_keep_alive_max_count(1);
  // Without the library's SO_REUSEPORT, so that tests running side by side never share a port.
  state.server.set_socket_options([](auto) {});

  state.port = state.server.bind_to_any_port(kHost);
  if (state.port < 0) throw std::runtime_error("cannot listen on loopback");
  // The port is bound and stored before the thread starts. The loop below then waits for the
  // server to run, so that the destructor's stop does not come too early.
  state.listener = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackHttpServer::~LoopbackHttpServer() {
  // Must come before stop and join: a thread still waiting in Answer would keep the listener from
  // finishing, and the join would hang.
  Release();
  state_->server.stop();
  state_->listener.join();
}

std::string LoopbackHttpServer::RefusingUrl() { return "http://" + kHost + ":1"; }

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://" + kHost + ":" + std::to_string(state_->port) + path;
}

void LoopbackHttpServer::SetHandler(const std::string& path, Handler handler) {
  const std::scoped_lock guard(state_->lock);
  state_->handlers[path] = std::move(handler);
}

void LoopbackHttpServer::On(const std::string& path, Reply reply) {
  SetHandler(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackHttpServer::Release() {
  const std::scoped_lock guard(state_->lock);
  state_->released = true;
  state_->releasing.notify_all();
}

std::vector<Request> LoopbackHttpServer::Requests() const {
  const std::scoped_lock guard(state_->lock);
  return state_->requests;
}

}  // namespace tindlewick
