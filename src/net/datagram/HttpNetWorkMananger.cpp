#include "net/datagram/HttpNetWorkMananger.h"

#include <fmt/core.h>

#include "data/ByteBuffer.h"
#include "engine/Engine.h"
#include "engine/http/HttpClient.h"
#include "framework/Util.h"
#include "helpers/DateTime.h"
#include "helpers/FunHelper.h"

namespace tindlewick {
void HttpNetWorkMananger::AddStringEvent(int id, HttpResqustCallBack callback) {
  stringEvents[id].push_back(std::move(callback));
}

void HttpNetWorkMananger::RemoveStringEvent(int id, const HttpResqustCallBack& callback) {
  const auto found = stringEvents.find(id);
  if (found == stringEvents.end()) return;
  if (callback) std::erase(found->second, callback);
  if (!callback || found->second.empty()) stringEvents.erase(found);
}

void HttpNetWorkMananger::SendStringMessage(int id, const std::string& msg, HttpResqustCallBack callBack,
                                            const std::string& specilUrl) {
  const std::string address = fmt::format("{0}?tt={1}", specilUrl.empty() ? url : specilUrl, NextTicks());
  Util::LogWarning(fmt::format("http request: url({0}) id({1}) success ----->>> {2}", address, id, msg));
  StartRoutine(Request(address, id, msg, std::move(callBack)));
}

std::int64_t HttpNetWorkMananger::NextTicks() {
  lastTicks_ = std::max(DateTime::Now().Ticks(), lastTicks_ + 1);
  return lastTicks_;
}

Routine HttpNetWorkMananger::Request(std::string address, int id, std::string msg, HttpResqustCallBack callBack) {
  HttpForm form;
  form.AddField("msgId", std::to_string(id));
  form.AddField("json", std::move(msg));
  const auto transfer = Engine::I().Http().Send(HttpRequest::Post(std::move(address), std::move(form)));
  while (!transfer->IsDone()) co_await NextFrame();

  std::string error = transfer->error;
  const bool isShort = transfer->Ok() && transfer->body.size() < kShortestReply;
  if (transfer->Ok() && !isShort) {
    try {
      const auto [replyId, code, data] = ReadReply(AsBytes(transfer->body));
      Util::LogWarning(fmt::format("http respone: id({0}) code({1}) <<<<<------ {2}", replyId, code, data));
      if (code == kSuccess) {
        ExecuteMessage(replyId, kSuccess, data);
        FunHelper::SafeInvoke(callBack, replyId, kSuccess, data, Util::LogFailure);
      }
      co_return;
    } catch (const std::out_of_range& cut) {
      error = std::string("the reply is cut short: ") + cut.what();
    }
  }
  Util::LogWarning(fmt::format("request id({0}) fail, error({1})", id, isShort ? "the respone body too less" : error));
  if (isShort) error.clear();
  ExecuteMessage(id, 0, error);
  FunHelper::SafeInvoke(callBack, id, 0, error, Util::LogFailure);
}

HttpNetWorkMananger::Reply HttpNetWorkMananger::ReadReply(ByteSpan body) {
  ByteBuffer reply(body);
  Reply read;
  read.id = reply.ReadShort();
  read.code = reply.ReadByte();
  read.data = reply.ReadString();
  return read;
}

void HttpNetWorkMananger::ExecuteMessage(int id, int code, const std::string& data) {
  const auto found = stringEvents.find(id);
  if (found == stringEvents.end()) return;
  const std::vector<HttpResqustCallBack> callbacks = found->second;
  for (auto callback = callbacks.rbegin(); callback != callbacks.rend(); ++callback) {
    FunHelper::SafeInvoke(*callback, id, code, data, Util::LogFailure);
  }
}

}  // namespace tindlewick
