/*
 * Queues messages from any thread and hands them out on the frame update, one per call. Enqueue
 * and Dequeue share one locked queue, and the handler table has a lock of its own; neither lock is
 * held while a handler runs, so a handler may send, add or remove. OnUpdate walks a copy of the
 * handler list and asks the table again before each call.
 */
#include "framework/MessageManger.h"

#include <fmt/core.h>

#include <queue>

#include "engine/platform/Log.h"
#include "framework/Util.h"
#include "helpers/FunHelper.h"

namespace tindlewick {
namespace {

/// The value of a plain payload, and the type of any other.
std::string PayloadText(const std::any& payload) {
  if (!payload.has_value()) return {};
  // any_cast needs the exact type, so a literal sent as const char* falls through to its type
  // name.
  if (const auto* text = std::any_cast<std::string>(&payload)) return *text;
  if (const auto* flag = std::any_cast<bool>(&payload)) return StringHelper::ToText(*flag);
  if (const auto* number = std::any_cast<int>(&payload)) return std::to_string(*number);
  if (const auto* number = std::any_cast<std::int64_t>(&payload)) return std::to_string(*number);
  return TypeName(payload.type());
}

// The caller must hold tableLock_, as the list is the one inside the table.
void DropDead(MessageManger::HandlerList& handlers) {
  std::erase_if(handlers, [](const auto& handler) { return !handler->IsAlive(); });
}

}  // namespace

struct MessageManger::Queue {
  std::mutex lock;
  std::queue<MsgItem> items;
};

void MessageManger::OnUpdate() {
  const std::optional<MsgItem> item = Dequeue();
  // A message without handlers has left the queue all the same, and takes up this update.
  if (!item) return;
  const HandlerList handlers = HandlersOf(item->id);
  for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
    // An earlier handler may have removed this one or let its object die, so the list is read
    // afresh. The comparison is by pointer, which tells equal registrations apart.
    const bool isStillListed = std::ranges::count(HandlersOf(item->id), *handler) > 0;
    if (isStillListed) SafaExecuteMessage(**handler, *item);
  }
}

MessageManger::Queue& MessageManger::MessagesQuenue() {
  static Queue queue;
  return queue;
}

void MessageManger::Enqueue(MsgItem item) {
  if (item.id.empty()) return;
  Queue& queue = MessagesQuenue();
  const std::scoped_lock lock(queue.lock);
  queue.items.push(std::move(item));
}

std::optional<MessageManger::MsgItem> MessageManger::Dequeue() {
  Queue& queue = MessagesQuenue();
  const std::scoped_lock lock(queue.lock);
  if (queue.items.empty()) return std::nullopt;
  MsgItem item = std::move(queue.items.front());
  queue.items.pop();
  return item;
}

void MessageManger::SafaExecuteMessage(const IMsgAction& handler, const MsgItem& item) {
  const auto warn = [&item](const std::exception& error) {
    // Without a "_", npos + 1 wraps to 0 and the whole id is kept; "Shop_Open" gives "Open".
    const std::string keyText = item.id.substr(item.id.find('_') + 1);
    Util::LogSwallowed(fmt::format("SafaExecuteMessage  id:{} key:{} message:{} \n\r err --> {}", item.id, keyText,
                                   PayloadText(item.message), Log::Describe(error)));
  };
  FunHelper::Try([&] { handler.Invoke(std::array{item.key, item.message}); }, warn);
}

void MessageManger::Add(const std::string& id, const MethodInfoAction& handler) {
  const std::scoped_lock lock(tableLock_);
  HandlerList& handlers = messageEvents[id];
  DropDead(handlers);
  handlers.push_back(std::make_shared<MethodInfoAction>(handler));
}

void MessageManger::Remove(const std::string& id, const MethodInfoAction& handler) {
  const std::scoped_lock lock(tableLock_);
  HandlerList& handlers = messageEvents[id];
  const auto first = std::ranges::find_if(handlers, [&handler](const auto& listed) { return *listed == handler; });
  // Only the oldest equal registration goes, so a handler added twice still runs once.
  if (first != handlers.end()) handlers.erase(first);
  // Also takes out the empty entry that [] makes for an unknown id.
  if (handlers.empty()) messageEvents.erase(id);
}

MessageManger::HandlerList MessageManger::HandlersOf(const std::string& id) {
  const std::scoped_lock lock(tableLock_);
  const auto entry = messageEvents.find(id);
  if (entry == messageEvents.end()) return {};
  DropDead(entry->second);
  return entry->second;
}

}  // namespace tindlewick
