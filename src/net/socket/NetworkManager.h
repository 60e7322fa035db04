#pragma once

#include <any>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/singletons/SingleObject.h"
#include "helpers/messages/HandlerTable.h"
#include "helpers/messages/MethodInfoAction.h"
#include "net/socket/MsgBase.h"

namespace tindlewick {

/// The socket client of the game server. The socket's thread queues what arrives; each frame the main thread hands
/// at most `deliverPerfarme` entries to the handlers of their message code, to one-shot reply callbacks and, for the
/// connection's changes, to the connect waiters and the bus (ProjectMessage OnNetConnectStateChange and
/// OnConnectServerError).
///
/// A class lists its handlers in its HandlerTable with a NetMsgHandlerAttribute and calls `AddEvent(this)`; a handler
/// takes (int code, const std::string& text) for text messages, (int code, const Bytes& data) for byte messages.
class NetworkManager : public SingleObject<NetworkManager> {
 public:
  using ConnectFinish = Delegate<void(bool ok)>;
  using ReplyCallback = Delegate<void(int code, const std::string& json)>;

  /// The state of a reply that never came, and the error of a send without a connection.
  static constexpr int kNotConnectedError = 10000;

  static bool Connected();
  /// Any thread.
  static void AddMessage(int event, Bytes data);

  /// Connects to AppConst::ServerIp and ServerPort. Every waiter is answered once, when the attempt and its retries
  /// end; one that asks while connected is answered at once.
  void SendConnect(ConnectFinish connectFinish = {}, bool autoConnect = true);
  /// Any thread but the socket's own. Waits for the socket's thread to end.
  static void Close(bool autoConnect);

  /// Any thread. Does nothing without a connection; `msgId` -1 takes a new one. A text too long for the frame is
  /// refused with an error.
  static void StaticSendStringMessage(int id, const std::string& data, int msgId);
  void SendStringMessage(int id, const std::string& data) { StaticSendStringMessage(id, data, MsgBase::kNoMsgId); }
  /// The callback gets the reply with the same request id, or else, after `outTime` seconds of game time, a
  /// MessageItem of state 0: exactly one of them, on the main thread.
  void SendStringMessage(int id, const std::string& data, ReplyCallback callBack, float outTime);
  /// A packed message frame, written whole after those before it.
  static void SendMessage(ByteSpan frame);

  template <class T>
  void AddEvent(T* instance) {
    ObjectHelper::OprationMethsAttribute<T, NetMsgHandlerAttribute>(
        [&](const MethodInfo<T>& method, const NetMsgHandlerAttribute& attribute) {
          for (int key : attribute.Keys) AddHandler(key, MethodInfoAction(method, instance));
        });
  }
  template <class T>
  void RemoveEvent(T* instance) {
    ObjectHelper::OprationMethsAttribute<T, NetMsgHandlerAttribute>(
        [&](const MethodInfo<T>& method, const NetMsgHandlerAttribute& attribute) {
          for (int key : attribute.Keys) RemoveHandler(key, MethodInfoAction(method, instance));
        });
  }

  int deliverPerfarme = 10;
  /// The setting "servers.socketRetries": how often a failed connection is tried again while AutoConnectServer holds.
  int reconnectMaxTimes = 0;
  static inline std::atomic<bool> AutoConnectServer = true;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  /// Stops the heartbeat and closes the connection, so that no thread outlives the quit.
  void OnQuit() override;
  void OnDestroy() override;

 private:
  /// Packs and sends; false, with an error, when the text is too long for the frame.
  static bool SendText(int id, const std::string& data, int msgId);
  void Deliver(int event, const Bytes& data);
  void DeliverFrame(const Bytes& frame);
  void OnConnectionEvent(int event);
  void Connect();
  void FinishWaiters(bool ok);
  void ExecuteMessage(int id, const std::any& data);
  void AddHandler(int id, MethodInfoAction handler);
  void RemoveHandler(int id, const MethodInfoAction& handler);
  void OnReplyTimeOut(int msgId, int id);

  std::mutex tableLock_;
  std::map<int, std::vector<std::shared_ptr<const MethodInfoAction>>> messageEvents;
  std::map<int, ReplyCallback> onceEvents;
  std::vector<ConnectFinish> onConnectFinishs;
  int reconnectTime = 0;
  bool isConnecting = false;
};

}  // namespace tindlewick
