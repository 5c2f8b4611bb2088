/*
 * Drives web transfers through one libcurl multi handle and hands addresses and files to the
 * desktop's opener. `Send` puts each request into a process-wide table and, if it passes the first
 * checks, attaches an easy handle for it; `Poll` advances the transfers, moves ended requests out
 * of the table and then runs their callbacks. The table has no lock, so sending, cancelling and
 * polling belong on one thread. `OpenUrl` and `OpenFile` check their argument and then share one
 * launcher, which a replacement function can stand in for.
 */
#include "engine/system/web_request.h"

#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <unordered_map>

#include "engine/system/environment.h"
#include "engine/system/log.h"

extern char** environ;

namespace Engine {

namespace {

// Stays at one heap address, because libcurl holds pointers into it (response body, request body,
// header list) while the transfer runs. Moving the `unique_ptr` between containers keeps them
// valid.
struct Request {
  uint64_t id;
  CURL* handle = nullptr;
  curl_slist* headers = nullptr;
  WebRequestOptions options;
  WebRequests::Callback done;
  WebResponse response;
  bool failedEarly = false;
};

// Returning any count other than the bytes offered makes libcurl abort the transfer with a write
// error.
size_t Append(char* data, size_t size, size_t count, void* context) {
  static_cast<std::string*>(context)->append(data, size * count);
  return size * count;
}

struct State {
  CURLM* multi = nullptr;
  uint64_t next = 1;
  std::unordered_map<uint64_t, std::unique_ptr<Request>> requests;
  // Leads from a finished handle back to its request. Requests that failed early have no handle
  // and so no entry.
  std::unordered_map<CURL*, uint64_t> byHandle;

  State() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
};

State& TheState() {
  static State* state = new State;  // lives for the process
  return *state;
}

bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

// Takes the handle out of the multi handle before cleaning it up, as libcurl requires, and frees
// the header list only once no transfer can read it. A request without a handle passes through
// too, since freeing a null list does nothing.
void Release(State& state, Request& request) {
  if (request.handle) {
    curl_multi_remove_handle(state.multi, request.handle);
    state.byHandle.erase(request.handle);
    curl_easy_cleanup(request.handle);
    request.handle = nullptr;
  }
  curl_slist_free_all(request.headers);
  request.headers = nullptr;
}

}  // namespace

uint64_t WebRequests::Send(WebRequestOptions options, Callback done) {
  State& state = TheState();
  auto request = std::make_unique<Request>();
  request->id = state.next++;
  request->options = std::move(options);
  request->done = std::move(done);
  // An early failure is only marked here and reported by a later `Poll`, so the callback cannot
  // run before the caller has the id.
  if (!Environment::IsOnline()) {
    request->failedEarly = true;
    request->response.error = "the network is unreachable";
  } else if (!IsWebAddress(request->options.url)) {
    request->failedEarly = true;
    request->response.error = "only http and https addresses are requested";
  } else {
    CURL* handle = curl_easy_init();
    request->handle = handle;
    const WebRequestOptions& o = request->options;
    curl_easy_setopt(handle, CURLOPT_URL, o.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may lead only to https: an http address that redirects to another http address
    // ends in an error.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // libcurl takes whole milliseconds, so a timeout of 1.5 becomes 1500.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(o.timeout * 1000));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &request->response.body);
    // This replaces only the method word; it is the body set below that makes libcurl send data.
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, o.method.c_str());
    if (!o.body.empty()) {
      // libcurl does not copy these bytes, so they must come from the stored options. The explicit
      // size lets the body contain zero bytes.
      curl_easy_setopt(handle, CURLOPT_POSTFIELDS, o.body.data());
      curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(o.body.size()));
    }
    for (const auto& [name, value] : o.headers) {
      request->headers = curl_slist_append(request->headers, (name + ": " + value).c_str());
    }
    if (request->headers) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, request->headers);
    curl_multi_add_handle(state.multi, handle);
    state.byHandle[handle] = request->id;
  }
  const uint64_t id = request->id;
  state.requests.emplace(id, std::move(request));
  return id;
}

void WebRequests::Cancel(uint64_t id) {
  State& state = TheState();
  auto found = state.requests.find(id);
  if (found == state.requests.end()) return;
  Release(state, *found->second);
  state.requests.erase(found);
}

void WebRequests::Poll() {
  State& state = TheState();
  if (state.requests.empty()) return;
  int running = 0;
  curl_multi_perform(state.multi, &running);
  std::vector<std::unique_ptr<Request>> ended;
  for (auto it = state.requests.begin(); it != state.requests.end();) {
    if (it->second->failedEarly) {
      ended.push_back(std::move(it->second));
      it = state.requests.erase(it);
    } else {
      ++it;
    }
  }
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(state.multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto byHandle = state.byHandle.find(message->easy_handle);
    if (byHandle == state.byHandle.end()) continue;
    auto found = state.requests.find(byHandle->second);
    Request& request = *found->second;
    // CURLE_OK says only that the transfer completed. A 404 ends up here with status 404 and an
    // empty `error`, and `Succeeded()` is still false.
    if (message->data.result == CURLE_OK) {
      curl_easy_getinfo(request.handle, CURLINFO_RESPONSE_CODE, &request.response.status);
    } else {
      request.response.status = 0;
      request.response.error =
          message->data.result == CURLE_OPERATION_TIMEDOUT ? "time-out" : curl_easy_strerror(message->data.result);
    }
    // Removing the handle invalidates `message`, so its result has to be read before this call.
    Release(state, request);
    ended.push_back(std::move(found->second));
    state.requests.erase(found);
  }
  // Callbacks run last, so that one may send or cancel requests.
  for (auto& request : ended) {
    if (!request->done) continue;
    try {
      request->done(request->response);
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
}

int WebRequests::Pending() { return static_cast<int>(TheState().requests.size()); }

std::string WebRequests::Escape(std::string_view text) {
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  std::string result = escaped ? escaped : "";
  curl_free(escaped);
  return result;
}

namespace {

std::function<bool(const std::string&)>& Opener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

// Starts the desktop's handler with `target` as its one argument.
bool StartOpener(const std::string& target) {
  if (const auto& opener = Opener()) return opener(target);
  std::string program = "xdg-open";
  char* arguments[] = {program.data(), const_cast<char*>(target.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, arguments, environ) != 0) {
    Log::Warning("no program to open " + target);
    return false;
  }
  // The handler detaches; reap it without waiting for it.
  waitpid(child, nullptr, WNOHANG);
  return true;
}

}  // namespace

bool OpenUrl(const std::string& url) {
  if (!IsWebAddress(url) && !url.starts_with("mailto:")) {
    Log::Warning("not opened, since only http, https and mailto addresses are: " + url);
    return false;
  }
  return StartOpener(url);
}

bool OpenFile(const std::string& path) {
  std::error_code error;
  // A zero byte would cut the path short once it is passed on as a C string. With the error code,
  // a failed lookup counts as no file instead of throwing.
  if (path.empty() || path.find('\0') != std::string::npos || !std::filesystem::is_regular_file(path, error)) {
    Log::Warning("not opened, since it is no file: " + path);
    return false;
  }
  // An absolute path starts with a slash, so a file name that begins with a dash is not taken for
  // an option.
  return StartOpener(std::filesystem::absolute(path, error).string());
}

void SetOpener(std::function<bool(const std::string& target)> opener) { Opener() = std::move(opener); }

}  // namespace Engine
