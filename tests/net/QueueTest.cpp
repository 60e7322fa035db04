/*
 * Queues twelve messages for one handler and checks that a frame delivers ten, the next the rest,
 * and none once the handler is removed.
 */
#include <gtest/gtest.h>

#include "net/socket/MsgPackerBase.h"
#include "net/socket/NetProtocol.h"
#include "net/socket/NetworkManager.h"
#include "support/Driver.h"
#include "support/WireFrames.h"

namespace tindlewick {
namespace {

struct Counter {
  static HandlerTable<Counter> Handlers() { return {{&Counter::OnText, NetMsgHandlerAttribute(60, 61)}}; }
  void OnText(int id, const std::string&) { ids.push_back(id); }
  std::vector<int> ids;
};

TEST(NetworkQueue, AtMostTenEntriesAreDeliveredInAFrame) {
  Driver app;
  Counter counter;
  NetworkManager::I().AddEvent(&counter);
  // Codes alternate between 60 and 61 and both lead to OnText, so the limit of ten counts entries,
  // not entries per code.
  for (int i = 0; i < 12; ++i)
    NetworkManager::AddMessage(NetWorkProtocal::NetMessage, Wire::Frame({.code = 60 + i % 2}));
  app.Step();
  EXPECT_EQ(counter.ids.size(), 10u);
  app.Step();
  EXPECT_EQ(counter.ids.size(), 12u);

  NetworkManager::I().RemoveEvent(&counter);
  NetworkManager::AddMessage(NetWorkProtocal::NetMessage, Wire::Frame({.code = 60}));
  app.Step();
  EXPECT_EQ(counter.ids.size(), 12u);
}

}  // namespace
}  // namespace tindlewick
