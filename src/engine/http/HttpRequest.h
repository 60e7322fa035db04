#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/http/HttpForm.h"

namespace tindlewick {

/// What to ask for. Start from `Get` or `Post`, then adjust the rest.
struct HttpRequest {
  enum class Method { Get, Post };

  /// `url` is an http or https address, or "file:///" followed by a local path as it stands, with nothing escaped.
  static HttpRequest Get(std::string url) { return {.url = std::move(url)}; }
  static HttpRequest Post(std::string url, std::string body, std::string contentType) {
    return {
        .method = Method::Post, .url = std::move(url), .body = std::move(body), .contentType = std::move(contentType)};
  }
  static HttpRequest Post(std::string url, HttpForm form) {
    if (!form.HasFile()) return Post(std::move(url), form.UrlEncoded(), HttpForm::kUrlEncodedType);
    return {.method = Method::Post, .url = std::move(url), .multipart = std::move(form)};
  }

  Method method = Method::Get;
  std::string url;
  std::string body;
  std::string contentType;
  /// Posted in place of `body` when it has fields.
  HttpForm multipart;
  std::vector<std::pair<std::string, std::string>> headers;

  /// Both time-outs run in real time, as the network does, whatever the game's clock says.
  std::chrono::milliseconds connectTimeout{15'000};
  /// How long the connection may stay silent. A slow transfer that keeps moving has no limit.
  std::chrono::seconds stallTimeout{30};
  std::size_t maxReplySize = std::size_t{64} << 20;
};

}  // namespace tindlewick
