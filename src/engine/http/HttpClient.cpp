/*
 * Keeps a list of jobs that `Send` fills and `Poll` starts, advances and clears away. The caller
 * owns the transfer and the job only watches it through a weak pointer, so a finished job and one
 * whose caller let go look the same: the pointer has expired. Local files are read whole within
 * `Poll`, while web requests go through one shared multi handle.
 */
#include "engine/http/HttpClient.h"

#include <fmt/core.h>

#include <filesystem>
#include <list>
#include <optional>
#include <stdexcept>

#include "engine/http/CurlTransfer.h"
#include "helpers/SafeFile.h"

namespace tindlewick {
namespace {

constexpr std::string_view kLocalPrefix = "file:///";
constexpr int kStatusOk = 200;
constexpr int kStatusNotFound = 404;

HttpTransfer Failure(std::string error, int status = 0) {
  return {.done = true, .status = status, .error = std::move(error)};
}

HttpTransfer ReadLocalFile(const HttpRequest& request) {
  if (request.method != HttpRequest::Method::Get) return Failure("Cannot post to a local file");
  const std::filesystem::path path = "/" + request.url.substr(kLocalPrefix.size());
  // A pipe or a device could keep the frame waiting for ever.
  if (!is_regular_file(path)) return Failure("No such file", kStatusNotFound);
  // Asked before reading, so that a file over the limit is never loaded.
  if (file_size(path) > request.maxReplySize) {
    return Failure(fmt::format("The file is larger than {} bytes", request.maxReplySize));
  }
  std::optional<std::string> content = SafeFile::Read(path);
  if (!content) return Failure("No such file", kStatusNotFound);
  return {.done = true, .status = kStatusOk, .body = std::move(*content)};
}

struct Job {
  bool IsOver() const { return transfer.expired(); }

  void End(HttpTransfer outcome) {
    // Emptying the pointer marks the job as over, and a second `End` changes nothing. If the
    // caller has let go, the outcome is dropped.
    if (const auto waiting = std::exchange(transfer, {}).lock()) *waiting = std::move(outcome);
  }

  HttpRequest request;
  std::weak_ptr<HttpTransfer> transfer;
  std::optional<CurlTransfer> curl;
};

}  // namespace

struct HttpClient::Jobs {
  void Start(Job& job) {
    try {
      if (job.request.url.starts_with(kLocalPrefix)) return job.End(ReadLocalFile(job.request));
      // The first handle initialises curl and its TLS library, which a run without requests never pays for.
      if (!multi) multi.reset(curl_multi_init());
      job.curl.emplace(multi.get(), job.request);
    } catch (const std::runtime_error& error) {
      job.End(Failure(error.what()));
    }
  }

  // Needs `multi`, which `Poll` ensures: a job that is left after the starts has a curl transfer.
  void Advance() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
      for (Job& job : all) {
        // The job stays in the list until `Poll` removes it, as taking its handle out of `multi`
        // would invalidate the message.
        if (job.curl && job.curl->Is(message->easy_handle)) job.End(job.curl->Finish(message->data.result));
      }
    }
  }

  // Declared before `all` so that it is destroyed after it: each transfer takes itself out of
  // `multi` at its end.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
  // A list, because curl holds the address of a started transfer and growth must not move it.
  std::list<Job> all;
};

HttpClient::HttpClient() : jobs_(std::make_unique<Jobs>()) {}

HttpClient::~HttpClient() {
  for (Job& job : jobs_->all) job.End(Failure("Cancelled"));
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) {
  auto transfer = std::make_shared<HttpTransfer>();
  Job& job = jobs_->all.emplace_back();
  job.request = std::move(request);
  job.transfer = transfer;
  return transfer;
}

void HttpClient::Poll() {
  const auto isOver = [](const Job& job) { return job.IsOver(); };
  for (Job& job : jobs_->all) {
    if (!job.IsOver() && !job.curl) jobs_->Start(job);
  }
  // Drops local files, failed starts and cancelled requests before any network work.
  jobs_->all.remove_if(isOver);
  if (IsIdle()) return;
  jobs_->Advance();
  jobs_->all.remove_if(isOver);
}

bool HttpClient::IsIdle() const { return jobs_->all.empty(); }

}  // namespace tindlewick
