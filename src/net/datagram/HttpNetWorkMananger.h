#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/singletons/SingleObject.h"
#include "helpers/bytes/Bytes.h"

namespace tindlewick {

/// Posts a message id and a JSON text as the form fields "msgId" and "json", and reads the small binary reply:
///
///   id u16 | code u8 | data (a u16 byte count, then UTF-8)
///
/// A reply of code 1 goes to the handlers of its id and then to the request's own callback; an error, or a reply of
/// 4 bytes or less, reaches both with code 0; any other code is only logged. Main thread only.
class HttpNetWorkMananger : public SingleObject<HttpNetWorkMananger> {
 public:
  using HttpResqustCallBack = Delegate<void(int id, int code, const std::string& data)>;

  static constexpr int kSuccess = 1;
  static constexpr std::size_t kShortestReply = 5;

  struct Reply {
    int id = 0;
    int code = 0;
    std::string data;
  };
  /// A reply body as it reads; a text cut off by the end gives what is there. A body shorter than kShortestReply,
  /// too short for the text's count, throws std::out_of_range.
  static Reply ReadReply(ByteSpan body);

  void Init(std::string baseUrl) { url = std::move(baseUrl); }
  void AddStringEvent(int id, HttpResqustCallBack callback);
  /// Without a callback, drops every handler of the id.
  void RemoveStringEvent(int id, const HttpResqustCallBack& callback = {});
  /// To `specilUrl` when it is given, else to the base address, with the time in ticks in the query, so that no two
  /// addresses are the same.
  void SendStringMessage(int id, const std::string& msg, HttpResqustCallBack callBack = {},
                         const std::string& specilUrl = {});

 private:
  Routine Request(std::string address, int id, std::string msg, HttpResqustCallBack callBack);
  void ExecuteMessage(int id, int code, const std::string& data);
  std::int64_t NextTicks();

  std::string url;
  std::map<int, std::vector<HttpResqustCallBack>> stringEvents;
  std::int64_t lastTicks_ = 0;
};

}  // namespace tindlewick
