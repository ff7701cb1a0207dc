/*
 * Fetches files over https with libcurl, each on its own thread. Starting a download wraps `fetch`
 * in a packaged task, whose bytes or exception travel through a future that the owner polls
 * without blocking. Inside `fetch`, libcurl's callbacks fill a shared `Body`, whose flags later
 * tell why a callback broke off the transfer. Destroying a download asks its thread to stop and
 * joins it.
 */
#include "host/web_downloader.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

#include <array>
#include <future>
#include <stdexcept>
#include <thread>

#include "host/game_file.h"

namespace pelloran {
namespace {

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

using Clock = std::chrono::steady_clock;

// `fetch` initialises the first three members by position, so their order matters. libcurl holds
// the address of this object, which therefore must not move during a transfer.
struct Body {
    std::string bytes;
    std::size_t mostBytes;
    std::chrono::seconds longestSilence;
    bool tooLarge = false;
    bool silent = false;
    Clock::time_point lastHeard = Clock::now();
    std::array<char, CURL_ERROR_SIZE> error{};
};

// The limit is compared by subtraction, which cannot wrap because `bytes` never outgrows
// `mostBytes`. With a limit of 100 and 90 held, 10 more are taken and 11 are refused.
std::size_t receive(char* data, std::size_t, std::size_t count, void* into) {
    Body& body = *static_cast<Body*>(into);
    body.tooLarge = count > body.mostBytes - body.bytes.size();
    // Taking fewer bytes than were offered makes libcurl fail the transfer.
    if (body.tooLarge) return 0;
    body.bytes.append(data, count);
    body.lastHeard = Clock::now();
    return count;
}

// libcurl's lowest speed does not count the wait for the answer to begin.
int listen(void* into, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // `lastHeard` starts when the body is made, so connecting counts as silence too. A result
    // other than 0 aborts the transfer.
    Body& body = *static_cast<Body*>(into);
    body.silent = Clock::now() - body.lastHeard > body.longestSilence;
    return body.silent ? 1 : 0;
}

/// Read here, and not by the TLS library, which would wait for a named pipe for ever.
std::string readAuthorities(const std::string& file) {
    try {
        if (auto text = readGameFile(file)) return std::move(*text);
        throw std::runtime_error("there is no such file");
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(fmt::format("the extra authority {}: {}", file, failure.what()));
    }
}

// The handle keeps pointers to `body` and its error buffer, so `body` must outlive it.
Easy prepare(const Downloader::Request& request, const DownloadPatience& patience, Body& body) {
    Easy easy(curl_easy_init(), curl_easy_cleanup);
    // `curl_easy_setopt` is variadic and converts nothing: numeric options must arrive as `long`,
    // hence the suffixes and casts below.
    const auto set = [&](CURLoption option, auto value) {
        const CURLcode code = curl_easy_setopt(easy.get(), option, value);
        if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
    };
    set(CURLOPT_URL, request.address.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // The system's directory of authorities stays in force beside this file.
    if (!request.extraAuthority.empty()) {
        std::string authorities = readAuthorities(request.extraAuthority);
        // Copied by libcurl, since `authorities` is gone at the end of this block.
        curl_blob blob{authorities.data(), authorities.size(), CURL_BLOB_COPY};
        set(CURLOPT_CAINFO_BLOB, &blob);
    }
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // does not wait for a name look-up that hangs
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, listen);
    set(CURLOPT_XFERINFODATA, &body);
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(patience.slowFor.count()));
    set(CURLOPT_LOW_SPEED_LIMIT, patience.lowestSpeed);
    set(CURLOPT_TIMEOUT, static_cast<long>(patience.longest.count()));
    set(CURLOPT_ERRORBUFFER, body.error.data());
    set(CURLOPT_WRITEFUNCTION, receive);
    set(CURLOPT_WRITEDATA, &body);
    return easy;
}

std::string fetch(const Downloader::Request& request, const DownloadPatience& patience,
                  const std::stop_token& stop) {
    // Destruction runs in reverse order: `wake` goes before the multi handle that it wakes, and
    // `body` outlasts the easy handle that points to it.
    Body body{{}, request.mostBytes, patience.slowFor};
    const Multi multi(curl_multi_init(), curl_multi_cleanup);
    const Easy easy = prepare(request, patience, body);
    curl_multi_add_handle(multi.get(), easy.get());
    // Runs on the thread that asks for the stop and cuts the poll below short, which could
    // otherwise last a second.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK &&
           running) {
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    int queued = 0;
    // There is no message if the loop was stopped before the transfer finished; that counts as
    // aborted.
    const CURLMsg* done = curl_multi_info_read(multi.get(), &queued);
    const CURLcode code = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The flags come before the code, which would report only a failed write or an aborted
    // callback.
    if (body.tooLarge) throw std::runtime_error("the download is too large");
    if (body.silent) {
        throw std::runtime_error(
            fmt::format("the server was given up on: it sent nothing for {}", patience.slowFor));
    }
    if (code == CURLE_OPERATION_TIMEDOUT)
        throw std::runtime_error("the server was given up on: " + std::string(body.error.data()));
    if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
    return std::move(body.bytes);
}

class WebDownload final : public Download {
public:
    WebDownload(Downloader::Request request, const DownloadPatience& patience) {
        std::packaged_task<std::string(std::stop_token)> task(
            [request = std::move(request), patience](const std::stop_token& stop) {
                return fetch(request, patience, stop);
            });
        // Must be taken before the task is moved into the thread.
        bytes_ = task.get_future();
        thread_ = std::jthread(std::move(task));
    }

    // Gives the bytes once, or rethrows what `fetch` threw. Either way `get` uses up the future,
    // so this must not be called again afterwards.
    std::optional<std::string> take() override {
        if (bytes_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return std::nullopt;
        return bytes_.get();
    }

private:
    std::future<std::string> bytes_;
    // Declared last and so destroyed first: its destructor requests the stop and waits for `fetch`
    // to return.
    std::jthread thread_;
};

}  // namespace

std::unique_ptr<Download> WebDownloader::start(Request request) {
    return std::make_unique<WebDownload>(std::move(request), patience_);
}

}  // namespace pelloran
