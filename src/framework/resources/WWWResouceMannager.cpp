/*
 * Runs web requests as routines that check their transfer once a frame and then answer callbacks.
 * Downloads of pictures and of plain bytes each keep a table of waiters by address: the first
 * caller starts the routine, later ones join its entry, and AnswerAll removes the entry and calls
 * them all. Pictures that decode are also cached by address. Posts share nothing; each one runs
 * its own routine.
 */
#include "framework/resources/WWWResouceMannager.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "framework/Util.h"
#include "helpers/FunHelper.h"

namespace tindlewick {
namespace {

/// The waiters leave the table first, so one that asks again starts a new download.
template <class Waiting, class... Answer>
void AnswerAll(Waiting& waiting, const std::string& url, const Answer&... answer) {
  // Each callback is guarded separately, so one that throws is logged and the rest still get their
  // answer.
  const auto log = [&url](const std::exception& error) {
    Util::LogException(fmt::format("Execute LoadSprite Error url:{} ----->>>: {}", url, Log::Describe(error)));
  };
  // The address must be in the table, as mapped() needs a node that is not empty. The routines
  // meet this because they are started only once an entry exists.
  const auto entry = waiting.extract(url);
  for (const auto& callback : entry.mapped()) FunHelper::Try([&] { callback(answer...); }, log);
}

// `replyMark` is the prefix of the logged reply. Only the pointer is kept across frames, so it
// must outlive the routine, as a string literal does.
Routine Post(HttpRequest request, const char* replyMark, WWWResouceMannager::TextCallback onFinish) {
  const auto transfer = Engine::I().Http().Send(std::move(request));
  while (!transfer->IsDone()) co_await NextFrame();
  if (transfer->Ok()) Util::LogWarning(replyMark + transfer->body);
  onFinish(transfer->Ok(), transfer->Ok() ? transfer->body : transfer->error);
}

// A failed transfer and a good reply that is no picture, such as an HTML page, both give an empty
// sprite; the logged text tells them apart.
Sprite SpriteOf(const HttpTransfer& transfer) {
  std::optional<Picture> picture = transfer.Ok() ? Picture::Decode(transfer.body) : std::nullopt;
  if (picture) return Sprite::Whole(std::make_shared<Texture>(std::move(*picture)));
  Util::LogWarning(fmt::format("LoadSprite error,code:{} request error : {}", transfer.status,
                               transfer.Ok() ? "the reply is no picture" : transfer.error));
  return {};
}

}  // namespace

void WWWResouceMannager::LoadSprite(const std::string& url, SpriteCallback callBack) {
  if (const auto cached = m_AllLoaedSprite.find(url); cached != m_AllLoaedSprite.end() && callBack) {
    // Hands over a copy, so a callback that removes this address from the cache does not destroy
    // its own argument.
    return callBack(Sprite(cached->second));
  }
  const auto [entry, isFirst] = m_LoadingList.try_emplace(url);
  // The waiter joins before the routine starts, so that the routine finds it when it answers.
  entry->second.push_back(std::move(callBack));
  if (isFirst) StartRoutine(DownloadImage(url));
}

void WWWResouceMannager::SetIcon(const std::string& url, Image* image) {
  // The image is also the delegate's target, which ties the callback to the image's life; the
  // captured pointer alone could not tell that it was gone.
  if (image) LoadSprite(url, {image, [image](const Sprite& sprite) { image->sprite = sprite; }});
}

void WWWResouceMannager::RequestWebServer(const std::string& url, BytesCallback onFinish) {
  const auto [entry, isFirst] = downloadings.try_emplace(url);
  entry->second.push_back(std::move(onFinish));
  if (isFirst) StartRoutine(DownloadFile(url));
}

void WWWResouceMannager::PostRequest(const std::string& url, const std::string& data, TextCallback onFinish) {
  Util::LogWarning("PostRequestServer ---> url:" + url + "    data:" + data);
  // The separators are escaped too, so "a=1" travels as "a%3D1" and not as a field named "a".
  StartRoutine(Post(HttpRequest::Post(url, HttpForm::Escape(data), HttpForm::kUrlEncodedType),
                    "PostRequestServer <--- ", std::move(onFinish)));
}

void WWWResouceMannager::UpLoadFile(const std::string& url, ByteSpan data, const std::string& extend,
                                    TextCallback onFinish) {
  // Nothing is sent, and the callback runs before this method returns.
  if (data.empty()) return onFinish(false, {});
  HttpForm form;
  // Copies the bytes, so the caller's span has to last only for this call.
  form.AddFile("file", std::string(AsText(data)));
  form.AddField("extend", extend);
  RequestServerForm(url, std::move(form), std::move(onFinish));
}

void WWWResouceMannager::RequestServerForm(const std::string& url, HttpForm form, TextCallback onFinish) {
  if (form.Fields().empty()) return onFinish(false, {});
  Util::LogWarning("RequstServerHaveForm ---> " + url);
  StartRoutine(Post(HttpRequest::Post(url, std::move(form)), "RequstServerHaveForm <--- ", std::move(onFinish)));
}

Routine WWWResouceMannager::DownloadImage(std::string url) {
  Util::LogWarning("request : " + url);
  const auto transfer = Engine::I().Http().Send(HttpRequest::Get(url));
  while (!transfer->IsDone()) co_await NextFrame();
  const Sprite sprite = SpriteOf(*transfer);
  // Stored before the waiters are answered, so one that asks again from its callback gets the
  // cached sprite. A failure is not stored, and the next call downloads again.
  if (sprite) m_AllLoaedSprite[url] = sprite;
  AnswerAll(m_LoadingList, url, sprite);
}

Routine WWWResouceMannager::DownloadFile(std::string url) {
  Util::LogWarning("start DownloadFile ---> " + url);
  const auto transfer = Engine::I().Http().Send(HttpRequest::Get(url));
  while (!transfer->IsDone()) co_await NextFrame();
  // Whatever body came with a failure is dropped, so waiters get false with no bytes.
  if (!transfer->Ok()) transfer->body.clear();
  AnswerAll(downloadings, url, transfer->Ok(), Bytes(transfer->body.begin(), transfer->body.end()));
}

}  // namespace tindlewick
