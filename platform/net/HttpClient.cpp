/*
 * Runs HTTP requests and file downloads on one worker thread around a single libcurl multi handle.
 * Send, Download and Cancel only queue work under the mutex and wake the worker; Run takes the
 * queues over, then starts, cancels, drives and finishes transfers without holding the lock. A
 * transfer is one heap object that moves from incoming to active and leaves through Finish and
 * Deliver, or goes straight from Start to Deliver when it cannot begin. Only the worker touches
 * active, so that map needs no lock.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace net {
namespace {

using Clock = std::chrono::steady_clock;

// An answer larger than this is refused rather than held in memory; downloads go to disk.
constexpr std::size_t kMaxResponseBytes = 64u << 20;

// Several clients may be built at once, on different threads; call_once makes them share one
// global setup and wait until it is done.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 would give where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

// The comparison is exact and stored names are lower case, so asking for "Content-Type" finds
// nothing. With repeated headers the first to arrive wins. The pointer refers into headers and
// lasts only while that vector is unchanged.
const std::string* HttpResponse::Header(std::string_view lowerCaseName) const {
    for (const auto& [name, value] : headers) {
        if (name == lowerCaseName) {
            return &value;
        }
    }
    return nullptr;
}

// State of one exchange; isDownload decides whether the request or the download half is used.
// libcurl keeps raw pointers to this object and to errorText, so it must stay at one address: it
// is passed around by unique_ptr and never moved itself.
struct Transfer {
    HttpClient::Id id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    bool isDownload = false;
    char errorText[CURL_ERROR_SIZE] = {};

    HttpRequest request;
    HttpResponse response;
    std::function<void(HttpResponse)> onResponse;

    DownloadRequest download;
    DownloadResult result;
    std::function<void(DownloadResult)> onDownload;
    std::FILE* file = nullptr;
    std::filesystem::path partial;
    // Set when the download starts and again after each block written; Run measures the idle
    // timeout from it.
    Clock::time_point lastData;
    // libcurl reports a refusing write callback with one general code, so these two flags keep the
    // actual reason for Finish.
    bool writeFailed = false;
    bool tooLarge = false;

    // Deliver normally closes the file and clears the pointer, which keeps it from being closed
    // twice here. The easy handle must already be out of the multi handle; Finish sees to that.
    ~Transfer() {
        if (file != nullptr) {
            std::fclose(file);
        }
        if (headerList != nullptr) {
            curl_slist_free_all(headerList);
        }
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
    }
};

// The mutex guards incoming, cancels and stopping. Other threads use multi for wake-ups only, as
// curl_multi_wakeup may be called from any thread while the rest of the multi interface may not.
struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::thread worker;
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> incoming;
    std::vector<Id> cancels;
    bool stopping = false;
    std::map<Id, std::unique_ptr<Transfer>> active;
    // Counting starts at 1, so the default id 0 of a Transfer is not handed out at first.
    std::atomic<Id> nextId{1};

    Impl() {
        InitialiseCurlOnce();
        multi = curl_multi_init();
        // Started in the constructor body, once all members exist: the mutex and the queues are
        // declared after worker, and Run uses them at once.
        worker = std::thread([this] { Run(); });
    }

    // The worker cancels what is left before join returns, and only then may the multi handle go.
    // This must not run on the worker itself, so not from a completion callback: a thread cannot
    // join itself.
    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        worker.join();
        curl_multi_cleanup(multi);
    }

    void Enqueue(std::unique_ptr<Transfer> transfer) {
        {
            std::lock_guard lock(mutex);
            incoming.push_back(std::move(transfer));
        }
        // A wake-up sent while the worker is busy makes its next poll return at once, so work
        // queued between the swap and the poll does not wait.
        curl_multi_wakeup(multi);
    }

    // Returning fewer bytes than were offered makes libcurl abort the transfer. The sum is tested
    // before appending: a body may reach exactly 67,108,864 bytes, and the block that would pass
    // that is dropped whole.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        if (transfer->response.body.size() + bytes > kMaxResponseBytes) {
            transfer->tooLarge = true;
            return 0;
        }
        transfer->response.body.append(data, bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        std::string_view line(data, bytes);
        Headers& headers =
            transfer->isDownload ? transfer->result.headers : transfer->response.headers;
        // Each status line starts a new header block, so the headers left at the end belong to the
        // last answer.
        if (line.rfind("HTTP/", 0) == 0) {
            headers.clear();  // a new answer after a redirect
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            // Splits at the first colon, so a value may hold colons itself. "Content-Type:
            // text/html" is stored as "content-type" and "text/html", Trim also removing the line
            // ending that libcurl leaves on.
            headers.emplace_back(Lower(Trim(line.substr(0, colon))), Trim(line.substr(colon + 1)));
        }
        return bytes;
    }

    static size_t OnFileData(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        if (std::fwrite(data, 1, bytes, transfer->file) != bytes) {
            transfer->writeFailed = true;
            // errno is read before another library call can overwrite it.
            transfer->result.diskFull = errno == ENOSPC;
            return 0;
        }
        transfer->lastData = Clock::now();
        transfer->result.bytes += bytes;
        if (transfer->download.progress) {
            curl_off_t total = 0;
            curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            // libcurl gives -1 for an unknown length; that is passed on as 0.
            transfer->download.progress(transfer->result.bytes,
                                        total > 0 ? static_cast<std::uint64_t>(total) : 0);
        }
        return bytes;
    }

    // Sets what both kinds of transfer share. On failure nothing has been attached to the
    // transfer, and Start supplies the error text.
    bool Configure(Transfer& transfer, const std::string& url, const Headers& headers,
                   double connectTimeout) {
        CURL* easy = curl_easy_init();
        if (easy == nullptr) {
            return false;
        }
        transfer.easy = easy;
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
        // Keeps libcurl from using signals for timeouts, which do not suit a process with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirect targets are held to the same schemes, so an answer cannot lead the client on to
        // a file URL, for instance.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        // Seconds become whole milliseconds, 1.5 giving 1500. Negative values become 0, which
        // libcurl takes as its own default connect timeout, not as no limit.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(std::max(connectTimeout, 0.0) * 1000));
        for (const auto& [name, value] : headers) {
            // Appending returns the list's head. libcurl does not copy the list, so the transfer
            // owns it until the end.
            transfer.headerList =
                curl_slist_append(transfer.headerList, (name + ": " + value).c_str());
        }
        if (transfer.headerList != nullptr) {
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);
        }
        return true;
    }

    // Prepares a transfer and gives it to the multi handle. One that cannot start is delivered as
    // failed from here and never enters active, so its callback still runs, on the worker like the
    // others.
    void Start(std::unique_ptr<Transfer> transfer) {
        bool ready = false;
        if (transfer->isDownload) {
            const DownloadRequest& request = transfer->download;
            // For id 7 and destination /data/a.bin this gives /data/.a.bin.part7. Sharing the
            // directory lets the final rename stay within one file system, and the id separates
            // two downloads to the same destination.
            transfer->partial =
                request.destination.parent_path() / ("." + request.destination.filename().string() +
                                                     ".part" + std::to_string(transfer->id));
            transfer->file = std::fopen(transfer->partial.c_str(), "wb");
            if (transfer->file == nullptr) {
                transfer->result.error = "cannot write " + transfer->partial.string();
            } else if (Configure(*transfer, request.url, request.headers,
                                 request.connectTimeoutSeconds)) {
                curl_easy_setopt(transfer->easy, CURLOPT_FOLLOWLOCATION, 1L);
                curl_easy_setopt(transfer->easy, CURLOPT_MAXREDIRS, 5L);
                // Makes a status of 400 or more end the transfer with an error code instead of
                // writing the error page to the file.
                curl_easy_setopt(transfer->easy, CURLOPT_FAILONERROR, 1L);
                curl_easy_setopt(transfer->easy, CURLOPT_WRITEFUNCTION, &Impl::OnFileData);
                curl_easy_setopt(transfer->easy, CURLOPT_WRITEDATA, transfer.get());
                curl_easy_setopt(transfer->easy, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
                curl_easy_setopt(transfer->easy, CURLOPT_HEADERDATA, transfer.get());
                // Without this the idle timeout would count from the clock's epoch, and Run could
                // end the download before any data came.
                transfer->lastData = Clock::now();
                ready = true;
            }
        } else {
            const HttpRequest& request = transfer->request;
            if (request.method != "GET" && request.method != "POST") {
                transfer->response.error = "unsupported method " + request.method;
            } else if (Configure(*transfer, request.url, request.headers,
                                 request.connectTimeoutSeconds)) {
                CURL* easy = transfer->easy;
                if (request.method == "POST") {
                    curl_easy_setopt(easy, CURLOPT_POST, 1L);
                    // With the size given, the body may contain zero bytes.
                    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                     static_cast<curl_off_t>(request.body.size()));
                    // libcurl keeps this pointer without copying the data; the body lives in the
                    // transfer and so lasts as long as the handle.
                    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->request.body.data());
                }
                curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
                curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
                // Here 0 means no limit, unlike the connect timeout.
                curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                                 static_cast<long>(std::max(request.timeoutSeconds, 0.0) * 1000));
                curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
                curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
                curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
                curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
                ready = true;
            }
        }
        if (!ready) {
            // Reached with an empty error only when Configure failed; the more precise messages
            // set above are kept.
            if (transfer->isDownload && transfer->result.error.empty()) {
                transfer->result.error = "could not start the download";
            } else if (!transfer->isDownload && transfer->response.error.empty()) {
                transfer->response.error = "could not start the request";
            }
            Deliver(*transfer, false);
            return;
        }
        curl_multi_add_handle(multi, transfer->easy);
        // The id is copied first because the transfer is moved away in the same call that needs
        // it.
        Id id = transfer->id;
        active.emplace(id, std::move(transfer));
    }

    // Ends a transfer: fills in the outcome, keeps or removes the downloaded file, calls back.
    void Finish(Id id, CURLcode code, bool cancelled, bool idleTimeout) {
        auto it = active.find(id);
        // A finished or unknown id ends here, which makes late and repeated cancels harmless.
        if (it == active.end()) {
            return;
        }
        // Taken out of the map before the callback runs; the local pointer keeps the transfer
        // alive until Finish returns. The easy handle has to leave the multi handle before the
        // destructor cleans it up.
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        active.erase(it);
        curl_multi_remove_handle(multi, transfer->easy);
        long status = 0;
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        bool timedOut = idleTimeout || code == CURLE_OPERATION_TIMEDOUT;
        // The order picks the most specific cause: our own decisions come first, since cancelled
        // and idle transfers arrive with CURLE_OK, and the flags come before libcurl's general
        // write error. A download's 404 skips the libcurl text and becomes "HTTP status 404".
        if (cancelled) {
            error = "cancelled";
        } else if (idleTimeout) {
            error = "no data arrived for the idle timeout";
        } else if (transfer->tooLarge) {
            error = "the answer is too large";
        } else if (transfer->writeFailed) {
            error = "writing the downloaded file failed";
        } else if (code != CURLE_OK && !(code == CURLE_HTTP_RETURNED_ERROR && status >= 400)) {
            error = transfer->errorText[0] != '\0' ? transfer->errorText : curl_easy_strerror(code);
        } else if (status < 200 || status >= 300) {
            error = "HTTP status " + std::to_string(status);
        }
        if (transfer->isDownload) {
            DownloadResult& result = transfer->result;
            result.status = static_cast<int>(status);
            result.timedOut = timedOut;
            result.cancelled = cancelled;
            result.error = error;
            char* type = nullptr;
            curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_TYPE, &type);
            result.contentType = type != nullptr ? type : "";
            Deliver(*transfer, error.empty());
        } else {
            HttpResponse& response = transfer->response;
            // A request that got 404 counts as answered: status 404, empty error, and succeeded()
            // false because of the status. A timeout midway through the body does not count, so
            // its status is reset to 0.
            bool answered = !cancelled && !timedOut && !transfer->tooLarge &&
                            (code == CURLE_OK || code == CURLE_HTTP_RETURNED_ERROR);
            response.status = answered ? static_cast<int>(status) : 0;
            response.timedOut = timedOut;
            response.cancelled = cancelled;
            // A non-2xx answer is an answer: its status says why; other failures carry text.
            response.error = answered ? "" : error;
            char* url = nullptr;
            curl_easy_getinfo(transfer->easy, CURLINFO_EFFECTIVE_URL, &url);
            response.finalUrl = url != nullptr ? url : "";
            Deliver(*transfer, answered);
        }
    }

    // Last step for every transfer: settles the file, then moves the result into the callback. The
    // file work comes first so that the callback finds the file in place, or the partial one
    // removed.
    void Deliver(Transfer& transfer, bool succeeded) {
        if (transfer.isDownload) {
            if (transfer.file != nullptr) {
                // Closing flushes buffered data, so a full disk may show only now. An earlier
                // failure keeps its own error text; the file is closed either way.
                if (std::fclose(transfer.file) != 0 && succeeded) {
                    succeeded = false;
                    transfer.result.diskFull = errno == ENOSPC;
                    transfer.result.error = "writing the downloaded file failed";
                }
                transfer.file = nullptr;
            }
            std::error_code ignored;
            if (succeeded) {
                std::error_code renameError;
                // Replaces an existing file at the destination in one step. If it fails, status
                // may still read 200, but the error text makes succeeded() false.
                std::filesystem::rename(transfer.partial, transfer.download.destination,
                                        renameError);
                if (renameError) {
                    transfer.result.error =
                        "cannot move the download into place: " + renameError.message();
                    std::filesystem::remove(transfer.partial, ignored);
                } else {
                    transfer.result.file = transfer.download.destination;
                }
            } else if (!transfer.partial.empty()) {
                std::filesystem::remove(transfer.partial, ignored);
            }
            if (transfer.onDownload) {
                transfer.onDownload(std::move(transfer.result));
            }
        } else if (transfer.onResponse) {
            transfer.onResponse(std::move(transfer.response));
        }
    }

    // The worker's loop: take queued work, start, cancel, let libcurl work, finish what is done or
    // idle, then sleep in poll.
    void Run() {
        while (true) {
            std::vector<std::unique_ptr<Transfer>> starting;
            std::vector<Id> cancelling;
            bool stop = false;
            {
                // Held only for the swaps. Completion callbacks run later without it, so they can
                // call Send or Cancel without deadlock.
                std::lock_guard lock(mutex);
                starting.swap(incoming);
                cancelling.swap(cancels);
                stop = stopping;
            }
            // Starting comes before cancelling so that a transfer queued and cancelled in the same
            // pass is already in active. The other way round, Finish would not know the id and the
            // transfer would run on.
            for (auto& transfer : starting) {
                Start(std::move(transfer));
            }
            for (Id id : cancelling) {
                Finish(id, CURLE_OK, true, false);
            }
            if (stop) {
                // Finish erases its entry, so the loop takes the first one anew each time instead
                // of holding an iterator.
                while (!active.empty()) {
                    Finish(active.begin()->first, CURLE_OK, true, false);
                }
                return;
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
                if (message->msg != CURLMSG_DONE) {
                    continue;
                }
                Transfer* transfer = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
                // The result is read from the message before Finish runs; removing the easy handle
                // there invalidates the message.
                Finish(transfer->id, message->data.result, false, false);
            }
            auto now = Clock::now();
            // Collected first, because Finish erases from active and would break the loop over it.
            std::vector<Id> idle;
            for (const auto& [id, transfer] : active) {
                if (transfer->isDownload && transfer->download.idleTimeoutSeconds > 0 &&
                    now - transfer->lastData >
                        std::chrono::duration<double>(transfer->download.idleTimeoutSeconds)) {
                    idle.push_back(id);
                }
            }
            for (Id id : idle) {
                Finish(id, CURLE_OK, false, true);
            }
            // Short enough that idle timeouts are seen within a few hundredths of a second.
            curl_multi_poll(multi, nullptr, 0, 20, nullptr);
        }
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() = default;

HttpClient::Id HttpClient::Send(HttpRequest request, std::function<void(HttpResponse)> onComplete) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = impl_->nextId++;
    transfer->request = std::move(request);
    transfer->onResponse = std::move(onComplete);
    // Read before Enqueue: after that the worker owns the transfer and may already have freed it.
    Id id = transfer->id;
    impl_->Enqueue(std::move(transfer));
    return id;
}

HttpClient::Id HttpClient::Download(DownloadRequest request,
                                    std::function<void(DownloadResult)> onComplete) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = impl_->nextId++;
    transfer->isDownload = true;
    transfer->download = std::move(request);
    transfer->onDownload = std::move(onComplete);
    Id id = transfer->id;
    impl_->Enqueue(std::move(transfer));
    return id;
}

// Only notes the id. The worker ends the transfer, and the callback reports it on that thread.
void HttpClient::Cancel(Id id) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->cancels.push_back(id);
    }
    curl_multi_wakeup(impl_->multi);
}

}  // namespace net
