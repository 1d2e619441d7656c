/*
 * Fetches a URL into memory through libcurl without a thread of its own. The constructor sets up
 * the transfer, and each Poll moves it on by what can be done without waiting, until the status
 * leaves Running for good. Started downloads are also listed for the run, so that AwaitAll can
 * drive them to their end.
 */
#include "platform/services/download.h"

#include <curl/curl.h>

#include "engine/run.h"
#include "sdk/kernel/values/extensions.h"

namespace hexpour {
namespace {

constexpr long kMostRedirects = 5;
constexpr long kHttpOk = 200;
constexpr int kLongestNapMilliseconds = 100;

using Downloads = std::vector<Ref<Download>>;

}  // namespace

struct Download::Handles {
  Handles() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    easy = curl_easy_init();
  }

  ~Handles() {
    // The easy handle has to leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }

  CURLM* multi;
  CURL* easy;
};

bool IsFileAddress(std::string_view url) { return AsciiLower(url).starts_with("file:"); }

Download::Download(const std::string& url, const DownloadLimits& limits) : maxBytes_(limits.maxBytes) {
  // A download refused here has no handles; Poll never reaches for them, since the status is no
  // longer Running.
  if (!IsFileAddress(url) && !Device().IsNetworkReachable()) {
    Fail("no network");
    return;
  }
  handles_ = std::make_unique<Handles>();
  Configure(url, limits);
  // Entries that read as false are dropped first, so the list does not grow with each download of
  // a long run.
  std::erase_if(PerRun<Downloads>(), [](const Ref<Download>& earlier) { return !earlier; });
  PerRun<Downloads>().emplace_back(this);
  if (curl_multi_add_handle(handles_->multi, handles_->easy) != CURLM_OK) Fail("it could not be started");
}

Download::~Download() = default;

void Download::Configure(const std::string& url, const DownloadLimits& limits) {
  CURL* easy = handles_->easy;
  const bool secure = AsciiLower(url).starts_with("https:");
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, limits.allowFiles ? "http,https,file" : "http,https");
  // A redirect may not step down from https to http, nor lead to a local file.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // From a folder of authorities only the one that is needed gets read; the whole bundle costs several
  // frames.
  const char* authorities = nullptr;
  curl_easy_getinfo(easy, CURLINFO_CAPATH, &authorities);
  if (authorities) curl_easy_setopt(easy, CURLOPT_CAINFO, static_cast<const char*>(nullptr));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Or else giving up would wait for a name lookup that hangs.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
}

size_t Download::Receive(const char* bytes, size_t size, size_t count, Download* download) {
  // The limit itself still fits: with 900 of 1000 bytes held, 100 more are taken and 101 are
  // refused. The refusal ends the transfer with CURLE_WRITE_ERROR, which Poll reports as too
  // large.
  if (download->body_.size() + size * count > download->maxBytes_) return CURL_WRITEFUNC_ERROR;
  download->body_.append(bytes, size * count);
  return size * count;
}

RequestStatus Download::Poll() {
  if (status_ != RequestStatus::Running) return status_;
  int count = 0;
  if (curl_multi_perform(handles_->multi, &count) != CURLM_OK) {
    Fail("it broke off");
  } else if (const CURLMsg* ended = curl_multi_info_read(handles_->multi, &count)) {
    long answer = 0;  // as it stays for a file
    curl_easy_getinfo(handles_->easy, CURLINFO_RESPONSE_CODE, &answer);
    // The transfer's own result comes first, since a status of 200 may have arrived before the
    // body broke off.
    if (const CURLcode result = ended->data.result; result != CURLE_OK) {
      Fail(result == CURLE_WRITE_ERROR ? "it is too large" : curl_easy_strerror(result));
    } else if (answer != 0 && answer != kHttpOk) {
      Fail(fmt::format("the server answered {}", answer));
    } else {
      status_ = RequestStatus::Completed;
    }
  }
  return status_;
}

// The address stays out of the log: it may carry a token.
void Download::Fail(std::string_view reason) {
  LogWarning("A download failed: {}", reason);
  status_ = RequestStatus::Faulted;
}

void Download::AwaitAll() {
  // The list is emptied before the waiting starts. Downloads are finished one after another, as
  // each has its own multi handle that only its own Poll drives.
  for (const Ref<Download>& download : std::exchange(PerRun<Downloads>(), {})) {
    while (download && download->Poll() == RequestStatus::Running) {
      // Sleeps until the transfer has something to do, at most 100 milliseconds, instead of
      // spinning on Poll.
      curl_multi_poll(download->handles_->multi, nullptr, 0, kLongestNapMilliseconds, nullptr);
    }
  }
}

}  // namespace hexpour
