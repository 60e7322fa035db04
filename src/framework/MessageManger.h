#pragma once

#include <any>
#include <map>
#include <mutex>

#include "framework/singletons/SingleObject.h"
#include "helpers/messages/HandlerTable.h"

namespace tindlewick {

/// The message bus. Each frame it delivers one message, the oldest, to the handlers of its id, the newest first.
/// A class lists its handlers in a HandlerTable and calls `MessageManger::I().AddEvent(this)`.
///
/// What a handler throws is a warning, and the others still run. One that is added during a delivery waits for the next
/// message; one that is removed before its turn, or whose object has died, is not called.
class MessageManger : public SingleObject<MessageManger> {
 public:
  using HandlerList = std::vector<std::shared_ptr<const MethodInfoAction>>;

  /// Queues a message; any thread may. The id is a ProjectMessage or an enumerator. A handler that takes the payload
  /// names exactly the type that is sent.
  template <class Id>
  static void SendMessage(const Id& id, std::any message = {}) {
    Enqueue({StringHelper::GetObjectKey(id), id, std::move(message)});
  }

  /// Registers the handlers of T's own table; static ones need no instance. Twice makes each run twice.
  template <class T>
  void AddEvent(T* instance = nullptr) {
    ForEachHandler(instance, &MessageManger::Add);
  }
  /// Takes back one AddEvent.
  template <class T>
  void RemoveEvent(T* instance = nullptr) {
    ForEachHandler(instance, &MessageManger::Remove);
  }

  /// In the order of registration.
  template <class Id>
  HandlerList GetMessageHanders(const Id& id) {
    return HandlersOf(StringHelper::GetObjectKey(id));
  }

 protected:
  void OnUpdate() override;

 private:
  struct MsgItem {
    /// The key text, under which the handlers are listed, and the id as it was sent.
    std::string id;
    std::any key;
    std::any message;
  };
  struct Queue;

  template <class T>
  void ForEachHandler(T* instance, void (MessageManger::*change)(const std::string&, const MethodInfoAction&)) {
    ObjectHelper::OprationMethsAttribute<T, LocalMsgHanderAttribute>(
        [&](const MethodInfo<T>& method, const LocalMsgHanderAttribute& attribute) {
          for (const std::string& id : attribute.Keys) (this->*change)(id, MethodInfoAction(method, instance));
        });
  }

  static Queue& MessagesQuenue();
  static void Enqueue(MsgItem item);
  static std::optional<MsgItem> Dequeue();
  static void SafaExecuteMessage(const IMsgAction& handler, const MsgItem& item);

  void Add(const std::string& id, const MethodInfoAction& handler);
  void Remove(const std::string& id, const MethodInfoAction& handler);
  HandlerList HandlersOf(const std::string& id);

  std::mutex tableLock_;
  std::map<std::string, HandlerList> messageEvents;
};

}  // namespace tindlewick
