/*
 * Runs the HTTP client against servers on the loopback address and against local files. Send only
 * queues a request; the work happens in Poll, so the fixture polls until a transfer is done and
 * hands back a copy of it. Most tests set a reply on the server, fetch it, and compare the
 * transfer with what the server recorded. Failures are told apart by status, where 0 means that no
 * HTTP reply came, and by a piece of the error text.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/stat.h>

#include <thread>

#include "engine/http/HttpClient.h"
#include "helpers/SafeFile.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"

namespace tindlewick {
namespace {

using namespace std::literals;
using testing::HasSubstr;

/// A TLS server whose certificate is right for its address, but signed by nobody but itself.
class SelfSignedServer {
 public:
  SelfSignedServer() {
    X509_set_pubkey(certificate_.get(), key_.get());
    // Valid from an hour ago to an hour ahead, so the dates cannot be the reason for a refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate_.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate_.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate_.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which together with signing by its own key makes the
    // certificate self-signed. Signing comes last because the signature covers the fields set
    // before it.
    X509_set_issuer_name(certificate_.get(), name);
    X509_sign(certificate_.get(), key_.get(), EVP_sha256());

    server_.emplace(certificate_.get(), key_.get());
    // Binding before the thread starts makes the port known here, and the constructor returns once
    // the server is running.
    url = "https://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
    listener_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
  }
  // Without the stop, the join in the destructor of listener_ would wait for ever. That member is
  // declared last and so is joined while the server still exists.
  ~SelfSignedServer() { server_->stop(); }

  std::string url;

 private:
  std::shared_ptr<EVP_PKEY> key_{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::shared_ptr<X509> certificate_{X509_new(), X509_free};
  std::optional<httplib::SSLServer> server_;
  std::jthread listener_;
};

class Http : public testing::Test {
 protected:
  // Polls once before the first check and has no time limit of its own, so the condition must come
  // true through a reply or a timeout of the request.
  void PollUntil(const std::function<bool()>& condition) {
    for (client->Poll(); !condition(); client->Poll()) std::this_thread::sleep_for(1ms);
  }

  HttpTransfer Fetch(HttpRequest request) {
    const auto transfer = client->Send(std::move(request));
    // Holds even for a request that is bound to fail: errors too are reported from Poll, not from
    // Send.
    EXPECT_FALSE(transfer->IsDone());
    PollUntil([&] { return transfer->IsDone(); });
    return *transfer;
  }

  HttpTransfer Get(const std::string& url) { return Fetch(HttpRequest::Get(url)); }

  static void ExpectFailure(const HttpTransfer& transfer, int status, const std::string& reason = "") {
    EXPECT_FALSE(transfer.Ok());
    EXPECT_EQ(transfer.status, status);
    EXPECT_EQ(transfer.body, "");
    EXPECT_THAT(transfer.error, HasSubstr(reason));
  }

  // The zero byte, the byte that is not UTF-8, the line break and the length would expose code
  // that treats a body as text or expects it in one piece.
  const std::string binary = "\0\xff\r\n"s + std::string(300'000, 'x');
  LoopbackHttpServer server;
  // Optional, so that a test can destroy the client while a transfer is still running.
  std::optional<HttpClient> client{std::in_place};
};

TEST_F(Http, GetsAWholeReplyAndSendsItsHeaders) {
  server.On("/file", {.body = binary});
  HttpRequest request = HttpRequest::Get(server.Url("/file?v=2"));
  request.headers = {{"X-Signature", "abc"}};
  const HttpTransfer transfer = Fetch(request);

  EXPECT_TRUE(transfer.Ok()) << transfer.error;
  EXPECT_EQ(transfer.status, 200);
  // Comparing inside EXPECT_TRUE keeps 300 KB out of the message when the test fails.
  EXPECT_TRUE(transfer.body == binary);
  EXPECT_EQ(server.Requests().at(0).target, "/file?v=2");
  EXPECT_EQ(server.Requests().at(0).headers.at("x-signature"), "abc");
  EXPECT_TRUE(client->IsIdle());
}

TEST_F(Http, PostsBodiesAndUrlEncodedForms) {
  server.On("/echo", [](const auto& request) { return LoopbackHttpServer::Reply{.body = request.body}; });
  EXPECT_TRUE(Fetch(HttpRequest::Post(server.Url("/echo"), binary, "application/json")).body == binary);
  EXPECT_TRUE(Fetch(HttpRequest::Post(server.Url("/echo"), "", "text/plain")).Ok());
  HttpForm form;
  form.AddField("text", "a b&c");
  form.AddField("json", "{\"é\":(1)}\n");
  // A space becomes a plus, parentheses stay as they are, and other special bytes become
  // lower-case hex, so é turns into its two UTF-8 bytes c3 a9.
  EXPECT_EQ(Fetch(HttpRequest::Post(server.Url("/echo"), form)).body, "text=a+b%26c&json=%7b%22%c3%a9%22%3a(1)%7d%0a");

  const auto requests = server.Requests();
  EXPECT_EQ(requests.at(0).headers.at("content-type"), "application/json");
  EXPECT_EQ(requests.at(1).method, "POST");
  EXPECT_EQ(requests.at(2).fields.at("text"), "a b&c");
}

TEST_F(Http, PostsAFormWithFilesAsMultipart) {
  const std::string signature = "\x89PNG\r\n\x1a\n";
  HttpForm form;
  form.AddFile("file", signature + binary);
  // The type comes from the content, and the eight bytes of the PNG signature alone are not
  // enough, so this file is sent as plain data.
  form.AddFile("short", signature);
  form.AddField("extend", ".jpg");
  Fetch(HttpRequest::Post(server.Url("/upload"), form));

  auto parts = server.Requests().at(0).parts;
  EXPECT_TRUE(parts["file"].content == signature + binary);
  EXPECT_EQ(parts["file"].fileName + " " + parts["file"].contentType, "file.png image/png");
  EXPECT_EQ(parts["short"].fileName + " " + parts["short"].contentType, "short.dat application/octet-stream");
  EXPECT_EQ(parts["extend"].content, ".jpg");
}

TEST_F(Http, AnErrorStatusFailsButKeepsItsBody) {
  server.On("/", {.status = 503, .body = "later"});
  const HttpTransfer transfer = Get(server.Url());
  EXPECT_FALSE(transfer.Ok());
  EXPECT_EQ(transfer.status, 503);
  // Unlike the failures that ExpectFailure checks, a complete reply with an error status keeps its
  // body.
  EXPECT_EQ(transfer.body, "later");
}

TEST_F(Http, ARefusedConnectionAndBadRequestsFail) {
  ExpectFailure(Get(LoopbackHttpServer::RefusingUrl()), 0, "connect");
  // These lack a scheme or a host, have a space in the host, use a scheme other than HTTP, or hold
  // a zero byte in the path.
  for (const std::string& url : {""s, "/Player/Register"s, "http://"s, "http://a b/"s, "ftp://127.0.0.1/"s,
                                 server.Url().substr("http://"s.size()), server.Url("/a\0b"s)}) {
    SCOPED_TRACE(url);
    ExpectFailure(Get(url), 0);
  }
  HttpRequest injected = HttpRequest::Get(server.Url());
  // The line break would start a second header, so the request is refused before it is sent and
  // the server sees nothing.
  injected.headers = {{"X-Name", "a\r\nX-Admin: 1"}};
  ExpectFailure(Fetch(injected), 0, "header");
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Http, AStalledServerTimesOutWhileOtherRequestsGoOn) {
  server.On("/stall", {.stall = true});
  server.On("/quick", {.body = "here"});
  HttpRequest request = HttpRequest::Get(server.Url("/stall"));
  request.stallTimeout = 1s;
  const auto stalled = client->Send(request);
  // Polling for the quick reply drives the stalled transfer as well, so one must not block the
  // other.
  EXPECT_EQ(Get(server.Url("/quick")).body, "here");
  PollUntil([&] { return stalled->IsDone(); });
  ExpectFailure(*stalled, 0, "too slow");
}

TEST_F(Http, AHandshakeThatNeverEndsTimesOut) {
  httplib::Server deaf;
  // The port is bound but never served, so nothing answers the TLS handshake. The connect timeout
  // has to cover that phase too.
  const int port = deaf.bind_to_any_port("127.0.0.1");
  HttpRequest request = HttpRequest::Get("https://127.0.0.1:" + std::to_string(port));
  request.connectTimeout = 100ms;
  ExpectFailure(Fetch(request), 0, "time");
}

TEST_F(Http, AReplyThatIsCutOffOrTooLargeFails) {
  server.On("/cut", {.body = binary, .cutOff = true});
  // The status had already arrived, so 200 stays while the transfer fails and its partial body is
  // dropped.
  ExpectFailure(Get(server.Url("/cut")), 200);

  server.On("/large", {.body = binary});
  HttpRequest request = HttpRequest::Get(server.Url("/large"));
  // The limit is inclusive: a body of exactly this size passes, and with a limit one byte lower it
  // fails.
  request.maxReplySize = binary.size();
  EXPECT_TRUE(Fetch(request).Ok());
  --request.maxReplySize;
  ExpectFailure(Fetch(request), 200, "larger");
}

TEST_F(Http, RedirectsLeadOnlyToTheWebAndNotForEver) {
  const auto redirectTo = [&](const std::string& target) {
    server.On("/from", {.status = 302, .headers = {{"Location", target}}});
    return Get(server.Url("/from"));
  };
  server.On("/to", {.body = "arrived"});
  EXPECT_EQ(redirectTo("/to").body, "arrived");
  // The failed transfer keeps the 302 of the last reply, since the new address was never fetched.
  ExpectFailure(redirectTo("file:///etc/passwd"), 302, "not supported");
  ExpectFailure(redirectTo("ftp://127.0.0.1/"), 302, "not supported");
  // The address leads back to itself, so only a limit on the number of redirects ends this.
  ExpectFailure(redirectTo("/from"), 302, "redirects");
}

// The temporary server lives until the end of the full expression, and so until Get has returned.
TEST_F(Http, AnUntrustedCertificateIsRefused) { ExpectFailure(Get(SelfSignedServer().url), 0, "certificate"); }

TEST_F(Http, ReadsLocalFilesByTheirLiteralPath) {
  const TempFolder folder;
  // The space, #, %20 and ? must be taken as they stand; decoding or splitting them as in a web
  // address would miss the file.
  const std::string path = folder / "my picture #1 %20?.png";
  SafeFile::Write(path, "pixels");
  EXPECT_EQ(Get("file://" + path).body, "pixels");
  EXPECT_EQ(Get("file:///" + path).body, "pixels");
  ExpectFailure(Fetch({.url = "file://" + path, .maxReplySize = 5}), 0, "larger");

  // Opening a pipe for reading normally blocks until something writes to it, so it has to be
  // turned down like a folder or an absent file.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  for (const char* name : {"absent", ".", "pipe"}) ExpectFailure(Get("file:///" + (folder / name).string()), 404);
}

TEST_F(Http, ATransferEndsWithItsLastReferenceOrWithTheClient) {
  server.On("/stall", {.stall = true});
  (void)client->Send(HttpRequest::Get(server.Url("/never-sent")));
  auto transfer = client->Send(HttpRequest::Get(server.Url("/stall")));
  PollUntil([&] { return !server.Requests().empty(); });
  // Dropping the last reference cancels a request the server already has, and a single Poll then
  // leaves the client idle. The request dropped before any Poll never goes out, as the last loop
  // shows.
  transfer.reset();
  client->Poll();
  EXPECT_TRUE(client->IsIdle());

  transfer = client->Send(HttpRequest::Get(server.Url("/stall")));
  PollUntil([&] { return server.Requests().size() >= 2; });
  // A transfer that outlives its client must still end, as a failure, or its holder would wait for
  // ever.
  client.reset();
  EXPECT_TRUE(transfer->IsDone());
  ExpectFailure(*transfer, 0);
  for (const auto& request : server.Requests()) EXPECT_EQ(request.path, "/stall");
}

}  // namespace
}  // namespace tindlewick
