/*
 * Drives the HTTP form client and the datagram client against loopback servers, checking what goes
 * out and who hears what comes back. Handlers and callbacks turn what they get into one line each
 * in `heard`, so a single list shows content, order and silence. A test sends first, lets the
 * Driver wait or step, and then reads the list. In the layouts spelled as hex, numbers wider than
 * a byte go low byte first.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/http/HttpClient.h"
#include "net/datagram/HttpNetWorkMananger.h"
#include "net/datagram/UdpNetWorkManager.h"
#include "support/Driver.h"
#include "support/Hex.h"
#include "support/LoopbackDatagramPeer.h"
#include "support/LoopbackHttpServer.h"

namespace tindlewick {
namespace {

using Reply = LoopbackHttpServer::Reply;
using testing::ElementsAre;

/// The bytes that pairs of hexadecimal digits spell; blanks are for the reader.
Bytes Datagram(const std::string& digits) {
  const std::string raw = Hex(digits);
  return {raw.begin(), raw.end()};
}

class FormMessages : public testing::Test {
 protected:
  FormMessages() {
    form.Init(server.Url("/form"));
    form.AddStringEvent(7, [this](int id, int code, const std::string& data) { Note("first", id, code, data); });
    form.AddStringEvent(7, [this](int id, int code, const std::string& data) { Note("second", id, code, data); });
  }

  void Note(const std::string& who, int id, int code, const std::string& data) {
    heard.push_back(fmt::format("{} {} {} {}", who, id, code, data));
  }

  void Send(int id, const std::string& json) {
    form.SendStringMessage(id, json,
                           [this](int got, int code, const std::string& data) { Note("own", got, code, data); });
    // Two more frames follow the idle state, so that a reply handed on in a later frame is in
    // `heard` when Send returns.
    app.WaitInRealTime([] { return Engine::I().Http().IsIdle(); });
    app.Step(2);
  }

  LoopbackHttpServer server;
  Driver app;
  HttpNetWorkMananger& form = HttpNetWorkMananger::I();
  std::vector<std::string> heard;
};

TEST_F(FormMessages, ASuccessReachesTheHandlersNewestFirstThenTheCaller) {
  // Reads as id 7 (0700), code 1 (01), a length of two (0200) and the text ok (6f6b).
  server.On("/form", {.body = Hex("0700 01 0200 6f6b")});
  Send(7, R"({"a":1})");
  EXPECT_THAT(heard, ElementsAre("second 7 1 ok", "first 7 1 ok", "own 7 1 ok"));
  const auto request = server.Requests().at(0);
  EXPECT_EQ(request.fields.at("msgId"), "7");
  EXPECT_EQ(request.fields.at("json"), R"({"a":1})");
  EXPECT_THAT(request.target, testing::MatchesRegex("/form\\?tt=[0-9]+"));

  // The same id twice in one frame still goes to two addresses.
  form.SendStringMessage(7, "x");
  form.SendStringMessage(7, "x");
  app.WaitInRealTime([] { return Engine::I().Http().IsIdle(); });
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_NE(requests[1].target, requests[2].target);
}

TEST_F(FormMessages, FailuresReachEveryoneWithCodeZeroAndOtherCodesNobody) {
  // Code 2 silences the caller's own callback as well as the two handlers, although the text is
  // intact.
  server.On("/form", {.body = Hex("0700 02 0200 6f6b")});
  Send(7, "{}");
  EXPECT_TRUE(heard.empty());

  // After the id and code 1 only one byte of the two-byte length is left, so the reply counts as a
  // failure: code 0 with empty text.
  server.On("/form", {.body = Hex("0700 0100")});
  Send(7, "{}");
  EXPECT_THAT(heard, ElementsAre("second 7 0 ", "first 7 0 ", "own 7 0 "));

  heard.clear();
  server.On("/form", {.status = 500});
  // Clears both handlers of id 7 at once, so the failed request is heard by the callback alone.
  // Its text is not empty here, unlike after the cut reply above.
  form.RemoveStringEvent(7);
  Send(7, "{}");
  ASSERT_THAT(heard, testing::SizeIs(1));
  EXPECT_THAT(heard[0], testing::StartsWith("own 7 0 "));
  EXPECT_GT(heard[0].size(), std::string("own 7 0 ").size());
}

class DatagramsThreaded : public testing::Test {
 protected:
  DatagramsThreaded() {
    udp.Init("127.0.0.1", server.Port(), 0);
    udp.AddStringEvent(9, [this](const std::string& text) { heard.push_back("first " + text); });
    udp.AddStringEvent(9, [this](const std::string& text) { heard.push_back("second " + text); });
  }

  /// Steps until the client has handed over that many texts; datagrams that it drops never show.
  void Hear(std::size_t count) {
    app.WaitInRealTime([&] { return heard.size() >= count; });
  }

  Driver app;
  UdpNetWorkManager& udp = UdpNetWorkManager::I();
  LoopbackDatagramPeer server;
  LoopbackDatagramPeer stranger;
  std::vector<std::string> heard;
};

TEST_F(DatagramsThreaded, DatagramsTravelAsTheTableSays) {
  udp.SendMessage(9, std::string("hi"));
  EXPECT_EQ(server.Receive(), Datagram("0900 01 0200 6869"));
  // 300 is 0x012C, hence 2C01; the 02 after it marks bytes where text has 01.
  udp.SendMessage(300, Bytes{0xAA, 0xBB});
  EXPECT_EQ(server.Receive(), Datagram("2C01 02 0200 AABB"));

  udp.networkEnable = false;
  udp.SendMessage(9, std::string("quiet"));
  EXPECT_EQ(server.Receive(std::chrono::milliseconds(50)), std::nullopt);
}

TEST_F(DatagramsThreaded, OnlyTheServersTextsReachTheFirstHandler) {
  // Well formed and for a handled id, so only its sender tells it apart from the server's text.
  stranger.SendTo(udp.LocalPort(), Datagram("0900 01 0500 7370696564"));
  server.SendTo(udp.LocalPort(), Datagram("09"));
  server.SendTo(udp.LocalPort(), Datagram("0900"));
  server.SendTo(udp.LocalPort(), Datagram("0900 02 0100 AA"));
  server.SendTo(udp.LocalPort(), Datagram("0900 01 0300 6f6e65"));
  Hear(1);
  // Five more frames leave room for a dropped datagram or the second handler to show up wrongly.
  app.Step(5);
  EXPECT_THAT(heard, ElementsAre("first one"));

  udp.RemoveStringEvent(9);
  server.SendTo(udp.LocalPort(), Datagram("0900 01 0300 74776f"));
  // No frame runs between the removal and this call, so the text is handed over with the new
  // handler in place.
  udp.AddStringEvent(9, [this](const std::string& text) { heard.push_back("new " + text); });
  Hear(2);
  EXPECT_THAT(heard, ElementsAre("first one", "new two"));
}

TEST_F(DatagramsThreaded, AQuitJoinsTheReceivingThread) {
  server.SendTo(udp.LocalPort(), Datagram("0900 01 0100 78"));
  Hear(1);
  app.Quit();
  EXPECT_THAT(heard, ElementsAre("first x"));
}

}  // namespace
}  // namespace tindlewick
