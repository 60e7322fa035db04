/*
 * Connects to the game server, sends text messages and delivers what comes back. Other threads
 * only queue events through `AddMessage`; `OnUpdate` takes them out and passes them to `Deliver`,
 * which separates connection events from message frames. A frame is unpacked, moves the server
 * clock, goes to the handlers of its code and, if it is text, to the callback waiting in
 * `onceEvents` under its message id. Connection events drive the retries, the heartbeat and the
 * callers waiting in `onConnectFinishs`.
 */
#include "net/socket/NetworkManager.h"

#include <fmt/core.h>
#include <array>
#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/Engine.h"
#include "engine/platform/Settings.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/Util.h"
#include "framework/definitions/AppConfigs.h"
#include "framework/definitions/AppConst.h"
#include "framework/definitions/ProjectMessage.h"
#include "helpers/FunHelper.h"
#include "helpers/JsonHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/messages/MessageItem.h"
#include "helpers/objects/IdGenerater.h"
#include "net/socket/HeartBet.h"
#include "net/socket/MsgPackerBase.h"
#include "net/socket/NetProtocol.h"
#include "net/socket/SocketClient.h"

namespace tindlewick {
namespace {

/// What the socket's and the heartbeat's threads share with the main thread.
struct Shared {
  // Guards `messages` only; `msgPacker` keeps no state and needs no lock.
  std::mutex lockobj;
  std::deque<std::pair<int, Bytes>> messages;
  MsgPackerBase msgPacker;
  SocketClient socket{&NetworkManager::AddMessage};
};

Shared& State() {
  // Built at the first call, which C++ makes thread-safe for a local static.
  static Shared state;
  return state;
}

// Moves the oldest entry out and releases the lock on return, so handlers run without it and can
// queue events themselves.
std::optional<std::pair<int, Bytes>> TakeMessage() {
  Shared& state = State();
  const std::scoped_lock lock(state.lockobj);
  if (state.messages.empty()) return std::nullopt;
  auto entry = std::move(state.messages.front());
  state.messages.pop_front();
  return entry;
}

// Cut to the 16 bits of the frame's field, because the id is also the key in `onceEvents`. An id
// of 65537 becomes 1 in both places; uncut, the key would never match the reply.
int NextMsgId() { return static_cast<int>(IdGenerater::GetCirculationId() & 0xFFFF); }

std::string NoReply() { return JsonHelper::ToJson(MessageItem<>::Create(NetMsgState::Fail)); }

/// A message frame of the text; none, with an error, when it is too long for the frame.
std::optional<Bytes> PackText(int id, const std::string& data, int msgId) {
  try {
    const ByteSpan text = AsBytes(data);
    return State().msgPacker.Pack(MsgBase(id, 0, msgId, TimeHelper::NowMillisecond(), Bytes(text.begin(), text.end())));
  } catch (const std::length_error& error) {
    Util::LogError(fmt::format("network refused StringMessage Id:{0}: {1}", id, error.what()));
    return std::nullopt;
  }
}

void Answer(const NetworkManager::ReplyCallback& callback, int id, const std::string& json) {
  FunHelper::SafeInvoke(callback, id, json, [](const std::exception& error) { Util::LogException(error); });
}

/// The start of a received text, for the log: a message may be megabytes long. A cut keeps whole UTF-8 sequences.
std::string Excerpt(std::string_view text) {
  constexpr std::size_t kLogged = 256;
  if (text.size() <= kLogged) return std::string(text);
  // A byte of the form 10xxxxxx continues a character. If a three-byte character starts at 255,
  // `text[256]` is its second byte, so the cut moves back to 255 and leaves the character out.
  std::size_t end = kLogged;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "…";
}

void LogEndpoint(std::string_view text) {
  // The format is known only at run time, so a bad placeholder in `text` throws here instead of
  // failing to compile.
  Util::Log(fmt::format(fmt::runtime(text), AppConst::ServerIp, AppConst::ServerPort));
}

}  // namespace

bool NetworkManager::Connected() { return State().socket.Connected(); }

void NetworkManager::AddMessage(int event, Bytes data) {
  Shared& state = State();
  const std::scoped_lock lock(state.lockobj);
  state.messages.emplace_back(event, std::move(data));
}

void NetworkManager::SendConnect(ConnectFinish connectFinish, bool autoConnect) {
  // Set even when already connected: the latest call decides whether later connection errors are
  // retried.
  AutoConnectServer = autoConnect;
  if (Connected()) {
    FunHelper::SafeInvoke(connectFinish, true, [](const std::exception& error) { Util::LogException(error); });
    return;
  }
  if (connectFinish) onConnectFinishs.push_back(std::move(connectFinish));
  // A caller that comes during an attempt, retries included, only joins the waiters;
  // `FinishWaiters` answers them all together.
  if (isConnecting) return;
  isConnecting = true;
  Connect();
}

void NetworkManager::Connect() { State().socket.SendConnect(AppConst::ServerIp, AppConst::ServerPort); }

void NetworkManager::Close(bool autoConnect) {
  AutoConnectServer = autoConnect;
  State().socket.Close();
}

void NetworkManager::StaticSendStringMessage(int id, const std::string& data, int msgId) {
  if (!Connected()) return;
  SendText(id, data, msgId == MsgBase::kNoMsgId ? NextMsgId() : msgId);
}

bool NetworkManager::SendText(int id, const std::string& data, int msgId) {
  const std::optional<Bytes> frame = PackText(id, data, msgId);
  if (!frame) return false;
  SendMessage(*frame);
  // Heartbeats are left out of the log, which they would otherwise fill at every interval.
  if (id != NetMessage::HeartBet) {
    Util::LogWarning(
        fmt::format("network Send StringMessage Id:{0} Length:{1} success ----->>> {2}", id, data.size(), data));
  }
  return true;
}

void NetworkManager::SendStringMessage(int id, const std::string& data, ReplyCallback callBack, float outTime) {
  if (!Connected()) {
    const auto error = MessageItem<>::CreateError(NetMsgState::Fail, kNotConnectedError, "dont connect!");
    return Answer(callBack, id, JsonHelper::ToJson(error));
  }
  const int msgId = NextMsgId();
  // With no time to wait, the callback gets the failure reply at once, yet the message is still
  // sent.
  if (callBack && outTime <= 0) {
    Answer(callBack, id, NoReply());
  } else if (callBack) {
    // Entered before sending, so that a refusal below finds the callback and answers it.
    onceEvents[msgId] = std::move(callBack);
    SchudleManger::I().Schudle(Action(this, [this, msgId, id] { OnReplyTimeOut(msgId, id); }), outTime);
  }
  if (!SendText(id, data, msgId)) {
    // Refused before it was sent: the caller hears of it now rather than at the time-out.
    if (auto waiting = onceEvents.extract(msgId)) Answer(waiting.mapped(), id, NoReply());
  }
}

// A reply does not cancel the timer. Whichever comes first extracts the callback, so the other
// finds nothing and it is answered once.
void NetworkManager::OnReplyTimeOut(int msgId, int id) {
  if (auto waiting = onceEvents.extract(msgId)) Answer(waiting.mapped(), id, NoReply());
}

void NetworkManager::SendMessage(ByteSpan frame) { State().socket.SendMessage(frame); }

void NetworkManager::OnCreate() {
  const Settings& settings = Engine::I().GetSettings();
  // Without the setting, `reconnectMaxTimes` keeps its initial value.
  if (settings.Has("servers.socketRetries")) reconnectMaxTimes = settings.Int("servers.socketRetries");
}

void NetworkManager::OnUpdate() {
  // Caps the work of one frame; what is left stays queued, in order, for the next.
  for (int delivered = 0; delivered < deliverPerfarme; ++delivered) {
    std::optional<std::pair<int, Bytes>> entry = TakeMessage();
    if (!entry) return;
    Deliver(entry->first, entry->second);
  }
}

void NetworkManager::OnQuit() {
  // The heartbeat thread uses the socket, so it is joined before the socket closes.
  HeartBet::I().StopHeartBet();
  State().socket.Close();
}

void NetworkManager::OnDestroy() { State().socket.OnRemove(); }

void NetworkManager::Deliver(int event, const Bytes& data) {
  if (NetWorkProtocal::isNetProtocal(event)) return OnConnectionEvent(event);
  if (!AppConfigs::IsTestBadNet) return DeliverFrame(data);
  // Only frames are delayed, never connection events. The lambda copies `data`, whose queue entry
  // is gone by the time it runs.
  SchudleManger::I().Schudle(Action(this, [this, data] { DeliverFrame(data); }), AppConfigs::NetDealy());
}

void NetworkManager::DeliverFrame(const Bytes& frame) {
  // Optional because MsgBase has no default constructor and the value is needed after the try
  // block.
  std::optional<MsgBase> message;
  try {
    message = State().msgPacker.UnPack(frame);
  } catch (const std::exception& error) {
    Util::LogWarning(fmt::format("network dropped a damaged frame of {0} bytes: {1}", frame.size(), error.what()));
    return;
  }
  // Comes before any return on the code, so a frame that only carries the time also counts as a
  // sign of life.
  HeartBet::I().UpdateSeverTime(message->Time);
  const int code = message->Code;
  // This is 106 from NetWorkProtocal, not the 5 of NetMessage::HeartBet; a frame of code 5 goes on
  // to the handlers.
  if (code == NetWorkProtocal::HeartBet) return;
  if (message->Type != 0) {
    Util::Log(fmt::format("network  recive ByteMessage Id:{0}  Length:{1}", code, message->DataLength()));
    // Bytes reach the handlers of the code only. A callback in `onceEvents` is not answered by
    // them and stays until its time-out.
    return ExecuteMessage(code, message->Data);
  }
  const std::string text(AsText(message->Data));
  Util::Log(
      fmt::format("network  recive StringMessage Id:{0}  Length:{1}<<<<<------ {2}", code, text.size(), Excerpt(text)));
  ExecuteMessage(code, text);
  // Runs after the handlers of the code. The entry leaves the map before the call, so the callback
  // can send a new request.
  if (auto waiting = onceEvents.extract(message->MsgId)) Answer(waiting.mapped(), code, text);
}

void NetworkManager::OnConnectionEvent(int event) {
  switch (event) {
    case NetWorkProtocal::Connect:
      reconnectTime = 0;
      HeartBet::I().Start();
      MessageManger::SendMessage(ProjectMessage::OnNetConnectStateChange, true);
      FinishWaiters(true);
      LogEndpoint("networkMessage ---->>> conect server sucess ip:{0} port:{1}");
      return;
    case NetWorkProtocal::ConnectError:
      // With `reconnectMaxTimes` at 3, errors one to three each start another attempt and the
      // fourth reports failure. The waiters hear nothing in between.
      if (reconnectTime < reconnectMaxTimes && AutoConnectServer) {
        ++reconnectTime;
        return Connected() ? FinishWaiters(true) : Connect();
      }
      reconnectTime = 0;
      MessageManger::SendMessage(ProjectMessage::OnConnectServerError, true);
      FinishWaiters(false);
      LogEndpoint("networkMessage ---->>> conect server error ip:{0} port:{1}");
      return;
    // Exception or Disconnect, as `isNetProtocal` admits no other event. No reconnect is started
    // here.
    default:
      HeartBet::I().StopHeartBet();
      MessageManger::SendMessage(ProjectMessage::OnNetConnectStateChange, false);
      LogEndpoint(event == NetWorkProtocal::Exception ? "networkMessage ---->>> receive exception ip:{0} port:{1}"
                                                      : "networkMessage ---->>> disconect server ip:{0} port:{1}");
  }
}

void NetworkManager::FinishWaiters(bool ok) {
  // The list is emptied and the flag cleared before any call, so a waiter may call `SendConnect`
  // again: it starts a new attempt and joins a new list, not the one being walked.
  std::vector<ConnectFinish> waiters = std::exchange(onConnectFinishs, {});
  isConnecting = false;
  for (const ConnectFinish& waiter : waiters) {
    FunHelper::SafeInvoke(waiter, ok, [](const std::exception& error) { Util::LogException(error); });
  }
}

void NetworkManager::ExecuteMessage(int id, const std::any& data) {
  std::vector<std::shared_ptr<const MethodInfoAction>> handlers;
  {
    const std::scoped_lock lock(tableLock_);
    // Copies the shared pointers, so handlers run without the lock and may add or remove others.
    // One removed during the round stays alive and is still called.
    if (const auto found = messageEvents.find(id); found != messageEvents.end()) handlers = found->second;
  }
  // `data` holds a std::string for text and Bytes for a byte message.
  const std::array<std::any, 2> arguments{id, data};
  // Newest handler first. An exception is logged for that handler alone, and the rest still run.
  for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
    try {
      (*handler)->Invoke(arguments);
    } catch (const std::exception& error) {
      Util::LogException(fmt::format("Networkmanager Execute Message {0} Error ----->>> {1}", id, error.what()));
    }
  }
}

void NetworkManager::AddHandler(int id, MethodInfoAction handler) {
  const std::scoped_lock lock(tableLock_);
  messageEvents[id].push_back(std::make_shared<const MethodInfoAction>(std::move(handler)));
}

void NetworkManager::RemoveHandler(int id, const MethodInfoAction& handler) {
  const std::scoped_lock lock(tableLock_);
  const auto found = messageEvents.find(id);
  if (found == messageEvents.end()) return;
  auto& list = found->second;
  // Compares the handlers themselves, not the pointers. Only the first match goes, so one added
  // twice has to be removed twice.
  const auto same = std::ranges::find_if(list, [&](const auto& kept) { return *kept == handler; });
  if (same != list.end()) list.erase(same);
  if (list.empty()) messageEvents.erase(found);
}

}  // namespace tindlewick
