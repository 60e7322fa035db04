#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/http/HttpRequest.h"
#include "framework/singletons/SingleObject.h"
#include "helpers/bytes/Bytes.h"

namespace tindlewick {

class Image;

/// The app's web client. An address may also be a local file (Util::GetFilePathToWWWPath). Every request is answered
/// once, on the main thread, and none is tried again.
class WWWResouceMannager : public SingleObject<WWWResouceMannager> {
 public:
  /// A failure gives an empty sprite, no bytes, or the error's text in place of the reply.
  using SpriteCallback = Delegate<void(const Sprite&)>;
  using BytesCallback = Delegate<void(bool ok, const Bytes& data)>;
  using TextCallback = Delegate<void(bool ok, const std::string& text)>;

  /// A cached picture is handed over at once. Otherwise all who ask for an address meanwhile share one download.
  void LoadSprite(const std::string& url, SpriteCallback callBack);
  void SetIcon(const std::string& url, Image* image);
  void RemoveCache(const std::string& url) { m_AllLoaedSprite.erase(url); }

  /// A GET, shared in the same way but never cached.
  void RequestWebServer(const std::string& url, BytesCallback onFinish);

  /// Posts the text, form-escaped as a whole.
  void PostRequest(const std::string& url, const std::string& data, TextCallback onFinish = {});
  /// Posts the bytes as the field "file", and their file ending as "extend".
  void UpLoadFile(const std::string& url, ByteSpan data, const std::string& extend, TextCallback onFinish = {});
  /// A form without fields fails at once.
  void RequestServerForm(const std::string& url, HttpForm form, TextCallback onFinish = {});

 private:
  Routine DownloadImage(std::string url);
  Routine DownloadFile(std::string url);

  std::map<std::string, Sprite> m_AllLoaedSprite;
  /// Who waits for each of the downloads that are under way.
  std::map<std::string, std::vector<SpriteCallback>> m_LoadingList;
  std::map<std::string, std::vector<BytesCallback>> downloadings;
};

}  // namespace tindlewick
