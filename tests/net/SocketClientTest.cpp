/*
 * Runs the socket client against a loopback server in the same process, from connecting to
 * shutting down. A send becomes a framed message that the server hands back decoded; what the
 * server sends travels through the client to a reply callback, to the listener's handlers or to
 * the server clock. Results must reach the listener on the main thread, so tests wait with Until
 * for a visible effect instead of expecting it at once. AwaitMessages also counts messages already
 * read, so a later call asks for the running total.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "framework/MessageManger.h"
#include "framework/definitions/AppConfigs.h"
#include "framework/definitions/AppConst.h"
#include "framework/definitions/ProjectMessage.h"
#include "helpers/TimeHelper.h"
#include "helpers/bytes/CompressHelper.h"
#include "net/socket/HeartBet.h"
#include "net/socket/MsgPackerBase.h"
#include "net/socket/NetProtocol.h"
#include "net/socket/NetSyncFunction.h"
#include "net/socket/NetworkManager.h"
#include "net/socket/ServerTime.h"
#include "net/socket/SocketClient.h"
#include "support/Driver.h"
#include "support/LoopbackSocketServer.h"
#include "support/WireFrames.h"

namespace tindlewick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kNews = 40;
constexpr int kData = 41;

/// What reaches the handlers and the bus, in order.
struct Listener {
  // Ties codes and project messages to methods. The same table serves both registries: the network
  // side passes text for kNews and bytes for kData, and the bus announces connection changes and
  // errors.
  static HandlerTable<Listener> Handlers() {
    return {
        {&Listener::OnText, NetMsgHandlerAttribute({kNews})},
        {&Listener::OnBytes, NetMsgHandlerAttribute({kData})},
        {&Listener::OnState, ProjectMessage::OnNetConnectStateChange},
        {&Listener::OnError, ProjectMessage::OnConnectServerError},
    };
  }
  void OnText(int id, const std::string& text) { Note(std::to_string(id) + " " + text); }
  void OnBytes(int id, const Bytes& data) { Note(std::to_string(id) + " bytes " + std::to_string(data.size())); }
  void OnState(bool connected) { Note(connected ? "connected" : "disconnected"); }
  void OnError() { Note("connect error"); }

  /// Everything that a test hears must come on the main thread.
  void Note(std::string line) {
    // Adds one when the call comes from another thread than the one that built the listener, and
    // zero otherwise; TearDown expects the sum to be zero.
    offMainThread += std::this_thread::get_id() != mainThread;
    seen.push_back(std::move(line));
  }

  std::vector<std::string> seen;
  std::thread::id mainThread = std::this_thread::get_id();
  int offMainThread = 0;
};

// The order of the members matters: the driver is built first and destroyed last, and the server
// exists before the constructor body asks for its port.
class SocketThreaded : public testing::Test {
 protected:
  SocketThreaded() {
    AppConst::ServerIp = "127.0.0.1";
    AppConst::ServerPort = server.Port();
    NetworkManager::I().AddEvent(&listener);
    MessageManger::I().AddEvent(&listener);
  }
  void TearDown() override { EXPECT_EQ(listener.offMainThread, 0); }

  // A test may have quit the engine already; then the managers are left alone.
  ~SocketThreaded() override {
    if (!Engine::IsRunning()) return;
    NetworkManager::I().RemoveEvent(&listener);
    MessageManger::I().RemoveEvent(&listener);
  }

  void Connect() {
    // The callback writes through a reference to this local, so the answer must be in before the
    // function returns. The wait covers the server's side too, which can accept later than the
    // client reports success. ASSERT_TRUE ends only this helper, so the calling test goes on after
    // a failed connect.
    std::optional<bool> ok;
    NetworkManager::I().SendConnect([&](bool result) { ok = result; });
    app.WaitInRealTime([&] { return ok.has_value() && server.HasClient(); });
    ASSERT_TRUE(*ok);
  }

  void Until(const std::function<bool()>& condition) { app.WaitInRealTime(condition); }
  bool Saw(const std::string& line) const { return std::ranges::count(listener.seen, line) > 0; }

  Driver app;
  LoopbackSocketServer server;
  Listener listener;
  NetworkManager& network = NetworkManager::I();
};

TEST_F(SocketThreaded, TextGoesOutAsTheWireTableSaysAndRepliesComeBack) {
  Connect();
  Until([&] { return Saw("connected"); });
  network.SendStringMessage(23, "");
  network.SendStringMessage(kNews, std::string(2000, 'z'));
  const std::vector<Wire::Message> sent = server.AwaitMessages(app, 2);
  EXPECT_EQ(sent[0].code, 23);
  EXPECT_EQ(sent[0].type, 0);
  EXPECT_EQ(sent[0].flags, 0);
  EXPECT_GE(sent[0].time, VirtualClock::kStart.time_since_epoch() / std::chrono::milliseconds(1));
  EXPECT_LE(sent[0].time, TimeHelper::NowMillisecond());
  EXPECT_EQ(sent[1].flags, 0x80);
  EXPECT_NE(sent[0].msgId, sent[1].msgId);

  // Two frames in one write, a byte frame among them, and a heartbeat code that only sets the clock.
  Wire::Bytes burst = Wire::Transport({.code = kNews, .time = 1000, .body = Wire::Text("first")});
  for (const Wire::Message& more : {Wire::Message{.code = kData, .type = 1, .time = 2000, .body = {1, 2, 3}},
                                    Wire::Message{.code = NetWorkProtocal::HeartBet, .time = 777'000}}) {
    const Wire::Bytes piece = Wire::Transport(more);
    burst.insert(burst.end(), piece.begin(), piece.end());
  }
  server.Send(burst);
  // The heartbeat is the last frame of the burst, so once its time is on the clock, both frames
  // before it should have been heard.
  Until([&] { return ServerTime::LongTime() == 777'000; });
  EXPECT_THAT(listener.seen, ElementsAre("connected", "40 first", "41 bytes 3"));
}

TEST_F(SocketThreaded, AReplyOrItsTimeOutAnswersOnce) {
  Connect();
  std::vector<std::string> answers;
  // Notes a line in the listener too, so that the reply callback is covered by the thread check.
  const auto record = [&](int code, const std::string& json) {
    listener.Note("reply");
    answers.push_back(std::to_string(code) + json);
  };
  network.SendStringMessage(kNews, "question", record, 10);
  network.SendStringMessage(kNews, "late", record, 2);
  const std::vector<Wire::Message> sent = server.AwaitMessages(app, 2);

  // A reply is matched to its question by the message id that the client chose, which is why the
  // id is read from the sent message.
  server.Send(Wire::Transport({.code = kNews, .msgId = sent[0].msgId, .body = Wire::Text("answer")}));
  Until([&] { return answers.size() == 1; });
  EXPECT_EQ(answers[0], "40answer");

  app.Wait(2.5);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_THAT(answers[1], HasSubstr(R"("SC":0)"));
  // The late reply, and the first one's time-out, find nobody.
  server.Send(Wire::Transport({.code = kNews, .msgId = sent[1].msgId, .body = Wire::Text("too late")}));
  // With nobody left waiting for its id, the reply goes to the handlers of its code, which shows
  // that it has been processed before the count is checked.
  Until([&] { return Saw("40 too late"); });
  app.Wait(10);
  EXPECT_EQ(answers.size(), 2u);

  // A time-out of none answers before the message goes out.
  network.SendStringMessage(kNews, "now", record, 0);
  // Counted without a step in between, so the callback must have run inside the send itself.
  EXPECT_EQ(answers.size(), 3u);
  EXPECT_EQ(server.AwaitMessages(app, 3).back().Text(), "now");
}

TEST_F(SocketThreaded, ARefusedConnectionAnswersEveryWaiterOnce) {
  AppConst::ServerPort = LoopbackSocketServer::RefusingPort();
  std::vector<bool> answers;
  const auto record = [&](bool ok) {
    listener.Note("waiter");
    answers.push_back(ok);
  };
  network.SendConnect(record);
  network.SendConnect(record);
  Until([&] { return Saw("connect error"); });
  app.Step(5);
  EXPECT_THAT(answers, ElementsAre(false, false));

  // Without a connection a send with a callback is answered at once, and one without is dropped.
  std::string answer;
  network.SendStringMessage(
      kNews, "x", [&](int, const std::string& json) { answer = json; }, 5);
  EXPECT_THAT(answer, HasSubstr(R"("EC":10000,"EM":"dont connect!")"));
  network.SendStringMessage(kNews, "x");
}

TEST_F(SocketThreaded, AHangupInsideAFrameDeliversNothingOfIt) {
  Connect();
  int answers = 0;
  network.SendStringMessage(
      kNews, "question",
      [&](int, const std::string&) {
        listener.Note("reply");
        ++answers;
      },
      3);
  const Wire::Bytes frame =
      Wire::Transport({.code = kNews, .msgId = server.AwaitMessages(app, 1)[0].msgId, .body = Wire::Text("cut")});
  // Nine bytes are fewer than the 16-byte header alone, so no whole frame is there when the
  // connection ends.
  server.Send(Wire::Bytes(frame.begin(), frame.begin() + 9));
  server.Hangup();
  Until([&] { return Saw("disconnected"); });
  EXPECT_FALSE(NetworkManager::Connected());
  EXPECT_FALSE(Saw("40 cut"));
  // Outlasts the 3-second time-out, so a disconnect and a time-out that each answered would make
  // the count two.
  app.Wait(3.5);
  EXPECT_EQ(answers, 1);
}

TEST_F(SocketThreaded, GarbageIsDroppedAndTheConnectionGoesOn) {
  Connect();
  std::vector<std::string> answers;
  network.SendStringMessage(
      kNews, "question",
      [&](int, const std::string& json) {
        listener.Note("reply");
        answers.push_back(json);
      },
      3);
  const int asked = server.AwaitMessages(app, 1)[0].msgId;
  const Wire::Bytes tooShort = Wire::Wrap(Wire::Bytes{1, 2, 3});
  const Wire::Bytes badGzip =
      Wire::Transport({.code = kNews, .flags = 0x80, .msgId = asked, .body = Wire::Text("not gzip at all")});
  // Both damaged frames stand before the good one in a single stream. Their outer lengths are
  // right, so the start of the good frame can still be found after they are dropped.
  Wire::Bytes stream = tooShort;
  stream.insert(stream.end(), badGzip.begin(), badGzip.end());
  const Wire::Bytes good = Wire::Transport({.code = kNews, .body = Wire::Text("after")});
  stream.insert(stream.end(), good.begin(), good.end());
  server.Send(stream);
  Until([&] { return Saw("40 after"); });
  EXPECT_THAT(listener.seen, ElementsAre("connected", "40 after"));
  EXPECT_TRUE(NetworkManager::Connected());

  // The damaged reply answered nobody, so the time-out does, once.
  app.Wait(3.5);
  EXPECT_THAT(answers, ElementsAre(testing::HasSubstr(R"("SC":0)")));
}

TEST_F(SocketThreaded, ABodyThatInflatesTooFarIsDroppedAndLongTextsAreLoggedShort) {
  AppConfigs::logLevel = MyLogLevel::Log;
  Connect();
  // 64 KB that would inflate to 64 MB.
  const Wire::Bytes bomb = CompressHelper::CompressBytes(Wire::Bytes(64 << 20, 'a'));
  // Makes sure that the frame itself fits, so that its loss comes from the inflated size and not
  // from its length on the wire.
  ASSERT_LT(bomb.size(), MsgPackerBase::kLongestFrame - MsgPackerBase::kHeaderSize);
  Wire::Bytes stream = Wire::Transport({.code = kNews, .flags = 0x80, .body = bomb});
  const std::string longText = "after " + std::string(5000, 'b');
  const Wire::Bytes good =
      Wire::Transport({.code = kNews, .flags = 0x80, .body = CompressHelper::CompressString(longText)});
  stream.insert(stream.end(), good.begin(), good.end());
  server.Send(stream);
  Until([&] { return Saw("40 " + longText); });
  EXPECT_THAT(listener.seen, ElementsAre("connected", "40 " + longText));
  EXPECT_TRUE(NetworkManager::Connected());

  EXPECT_THAT(app.otherLogLines, testing::Contains(HasSubstr("network dropped a damaged frame")));
  // Lines stay under 1,000 characters although the text has 5,006, six for "after " and 5,000
  // times b. The log gives the full length and only the beginning of the text.
  for (const std::string& line : app.otherLogLines) EXPECT_LT(line.size(), 1000u) << line.substr(0, 100);
  EXPECT_THAT(app.otherLogLines, testing::Contains(HasSubstr("Length:5006<<<<<------ after bbbb")));
}

TEST_F(SocketThreaded, TooLongATextIsRefusedAndNothingIsSent) {
  Connect();
  app.ExpectError("network refused StringMessage Id:40");
  std::string noise;
  // Pseudo-random characters barely compress, so 70,000 of them stay above the 65,535 that a
  // 16-bit length can hold.
  for (std::uint32_t state = 1; noise.size() < 70'000; state = state * 1103515245 + 12345) {
    noise.push_back(static_cast<char>(state >> 16));
  }
  std::string answer;
  network.SendStringMessage(
      kNews, noise, [&](int, const std::string& json) { answer = json; }, 5);
  EXPECT_THAT(answer, HasSubstr(R"("SC":0)"));
  network.SendStringMessage(kNews, "next");
  // The first message to arrive is the later one, so no part of the refused text went out.
  EXPECT_EQ(server.AwaitMessages(app, 1)[0].Text(), "next");
}

TEST_F(SocketThreaded, WritesFromTwoThreadsLeaveWholeAndInOrder) {
  Connect();
  constexpr int kEach = 150;
  std::thread other([] {
    for (int i = 0; i < kEach; ++i) NetworkManager::StaticSendStringMessage(kData, "b" + std::to_string(i), -1);
  });
  // The texts grow by 20 characters a turn, plus the digits of the number: turn 51 gives 1,022
  // characters and goes plain, turn 52 gives 1,042 and goes compressed. Both forms therefore mix
  // with the other thread's short writes.
  for (int i = 0; i < kEach; ++i) network.SendStringMessage(kNews, std::string(i * 20, 'a') + std::to_string(i));
  other.join();
  const std::vector<Wire::Message> sent = server.AwaitMessages(app, 2 * kEach);
  int nextNews = 0;
  int nextData = 0;
  // How the two threads interleave is open; only the order within a code is fixed, so each code
  // has its own counter. A torn or swapped frame breaks the text comparison.
  for (const Wire::Message& message : sent) {
    if (message.code == kData) {
      EXPECT_EQ(message.Text(), "b" + std::to_string(nextData++));
    } else {
      const Bytes body = message.flags ? CompressHelper::DeCompressBytes(message.body) : message.body;
      EXPECT_EQ(std::string(AsText(body)), std::string(nextNews * 20, 'a') + std::to_string(nextNews));
      ++nextNews;
    }
  }
  EXPECT_EQ(nextNews, kEach);
  EXPECT_EQ(nextData, kEach);
}

TEST_F(SocketThreaded, TheHeartbeatBeatsAndEndsASilentConnection) {
  AppConfigs::OpenHeartBet = true;
  HeartBet::I().heartBetInterval = std::chrono::milliseconds(2);
  Connect();
  Until([&] { return HeartBet::I().IsRunning(); });
  HeartBet::I().Start();
  const std::vector<Wire::Message> beats = server.AwaitMessages(app, 3);
  for (const Wire::Message& beat : beats) {
    EXPECT_EQ(beat.code, 5);
    EXPECT_TRUE(beat.body.empty());
  }

  // The server clock moves on by more than the silence allowed, as the clock thread would make it.
  server.Send(Wire::Transport({.code = NetWorkProtocal::HeartBet, .time = 50'000}));
  Until([&] { return ServerTime::LongTime() == 50'000; });
  // 58,001 less 50,000 is 8,001 milliseconds of silence, which has to be enough to end the
  // connection. The explicit 64-bit type picks the overload that takes milliseconds rather than a
  // DateTime.
  ServerTime::I().UpdateSeverTime(std::int64_t{58'001});
  Until([&] { return Saw("disconnected"); });
  EXPECT_FALSE(NetworkManager::Connected());
  Until([&] { return !HeartBet::I().IsRunning(); });
}

TEST_F(SocketThreaded, AQuitWhileConnectedJoinsEveryThread) {
  AppConfigs::OpenHeartBet = true;
  HeartBet::I().heartBetInterval = std::chrono::milliseconds(1);
  ServerTime::I().OutInit(1);
  Connect();
  Until([&] { return HeartBet::I().IsRunning(); });
  // By now the socket, the heartbeat and the server clock have all been started; Quit has to end
  // them, and the checks below read the state it leaves.
  app.Quit();
  EXPECT_FALSE(HeartBet::I().IsRunning());
  EXPECT_FALSE(NetworkManager::Connected());
}

TEST_F(SocketThreaded, ABlockingWriteTellsWhetherTheFrameLeft) {
  // Atomic because the callback may run on the socket's thread while the test reads it, and
  // declared before the client so that it outlives it.
  std::atomic<int> lastEvent = 0;
  SocketClient client([&](int event, Bytes) { lastEvent = event; });
  client.SendConnect("127.0.0.1", server.Port());
  Until([&] { return lastEvent == NetWorkProtocal::Connect && server.HasClient(); });
  // A frame that its 16-bit length cannot count never leaves, not even cut short.
  app.ExpectError("too long for its length");
  // 0x10000 is 65,536, one above the largest 16-bit length. The next write must still succeed on
  // the same connection.
  EXPECT_FALSE(client.SendMessageSync(Bytes(0x10000, 'x')));
  EXPECT_TRUE(client.SendMessageSync(Wire::Frame({.code = kNews, .body = Wire::Text("sync")})));
  EXPECT_EQ(server.AwaitMessages(app, 1)[0].Text(), "sync");

  server.Hangup();
  Until([&] { return lastEvent == NetWorkProtocal::Disconnect; });
  EXPECT_FALSE(client.SendMessageSync(Wire::Frame({.code = kNews})));
}

TEST_F(SocketThreaded, ACloseWhileWritingSettlesEveryWriteOnce) {
  // A write that has left but whose completion still waits on the socket's thread when the close comes: the close
  // must leave it to that completion. Each round gives the close many chances to fall there.
  const Wire::Bytes frame = Wire::Frame({.code = kNews, .body = Wire::Text("busy")});
  for (int round = 0; round < 20; ++round) {
    std::atomic<int> lastEvent = 0;
    SocketClient client([&](int event, Bytes) { lastEvent = event; });
    client.SendConnect("127.0.0.1", server.Port());
    Until([&] { return lastEvent == NetWorkProtocal::Connect; });
    std::atomic<int> written = 0;
    // Stops only when a write returns false, which the close must bring about; a write left
    // unsettled would block this thread and, with it, the join below.
    std::thread writer([&] {
      while (client.SendMessageSync(frame)) ++written;
    });
    // Queues writes that nobody waits for beside the writer's blocking ones, so the close can meet
    // both kinds under way.
    for (int i = 0; i < 300; ++i) client.SendMessage(frame);
    Until([&] { return written > 5; });
    client.Close();
    writer.join();
    EXPECT_FALSE(client.Connected());
  }
}

TEST_F(SocketThreaded, ASyncAsksAndTheReplyCarriesTheValue) {
  Connect();
  NetSyncFunction::Sync_C2S("coins", 42);
  std::vector<std::string> answers;
  const auto record = [&](bool ok, const int& value) {
    answers.push_back((ok ? "ok " : "failed ") + std::to_string(value));
  };
  // Asks under code 11 with the name in A; in the reply A carries the value and SC the state,
  // where 1 means success.
  NetSyncFunction::Sync_S2C<int>("coins", record);
  NetSyncFunction::Sync_S2C<int>("level", record);
  const std::vector<Wire::Message> sent = server.AwaitMessages(app, 3);
  EXPECT_EQ(sent[0].code, 10);
  EXPECT_EQ(sent[0].Text(), R"({"SC":"coins","SD":42})");
  EXPECT_EQ(sent[1].code, 11);
  EXPECT_EQ(sent[1].Text(), R"({"A":"coins"})");

  server.Send(Wire::Transport({.code = 11, .msgId = sent[1].msgId, .body = Wire::Text(R"({"SC":1,"A":77})")}));
  // SC is 1, but A holds text where an int is asked for, so the callback gets false and the
  // default 0.
  server.Send(Wire::Transport({.code = 11, .msgId = sent[2].msgId, .body = Wire::Text(R"({"SC":1,"A":"x"})")}));
  Until([&] { return answers.size() == 2; });
  EXPECT_THAT(answers, ElementsAre("ok 77", "failed 0"));
}

}  // namespace
}  // namespace tindlewick
