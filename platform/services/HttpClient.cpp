/*
 * Runs HTTP transfers on a small pool of threads and brings each answer back to the main thread.
 * send() retains the request, copies its settings into a job and queues it; a worker takes the
 * job, performs a blocking libcurl transfer and posts the response. The queue and the stop flag
 * are guarded by the mutex, while the abort flag is atomic because running transfers poll it. The
 * pending count and the request's final release stay on the main thread. Refused addresses skip
 * the queue but take the same way back, so a caller sees one kind of answer.
 */
#include "platform/services/HttpClient.h"

#include <chrono>

#include <curl/curl.h>

#include "platform/director/Director.h"

namespace platform {

namespace {

HttpClient* g_client = nullptr;

// One process-wide libcurl initialisation, done before the first handle.
void initCurlOnce()
{
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

// Taking fewer bytes than offered makes libcurl end the transfer with an error.
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* body = static_cast<std::vector<char>*>(user);
    // The body never grows past the limit, so the subtraction can't wrap. With 1048000 bytes held,
    // 576 more fit and a block of 600 ends the transfer.
    if (size * count > HttpClient::kMaxBodyBytes - body->size()) {
        return 0;
    }
    body->insert(body->end(), data, data + size * count);
    return size * count;
}

std::size_t appendHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* headers = static_cast<std::vector<std::string>*>(user);
    std::string line(data, size * count);
    // libcurl passes header lines with their line ending, and also the blank line that closes the
    // block; the first is trimmed, the second is dropped. The status line arrives here too and is
    // kept as an entry.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    if (!line.empty()) {
        headers->push_back(line);
    }
    return size * count;
}

// Splits scheme and host out of `url`; false when it does not parse.
bool schemeAndHost(const std::string& url, std::string& scheme, std::string& host)
{
    CURLU* handle = curl_url();
    if (!handle) {
        return false;
    }
    char* part = nullptr;
    bool ok = curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
              curl_url_get(handle, CURLUPART_SCHEME, &part, 0) == CURLUE_OK;
    // Each part is a string libcurl allocated, so it is copied and freed before the next one is
    // asked for; the handle is cleaned up on success and failure alike.
    if (ok) {
        scheme = part;
        curl_free(part);
        part = nullptr;
        ok = curl_url_get(handle, CURLUPART_HOST, &part, 0) == CURLUE_OK;
    }
    if (ok) {
        host = part;
        curl_free(part);
    }
    curl_url_cleanup(handle);
    return ok;
}

}  // namespace

// What the worker needs, copied at send() so the worker never reads the
// request itself (the main thread may change it meanwhile).
struct HttpClient::Job {
    HttpRequest* request = nullptr;  // retained; released on the main thread
    HttpRequest::Type type = HttpRequest::Type::GET;
    std::string url;
    std::vector<std::string> headers;
    std::vector<char> data;
    long connectTimeoutMs = 0;
    long totalTimeoutMs = 0;
    std::chrono::milliseconds firstByteTimeout{0};
    long lowSpeedBytesPerSecond = 0;
    long lowSpeedSeconds = 0;
    const std::atomic<bool>* clientEnding = nullptr;
    // Set by perform() for its progress callback (worker thread only).
    std::chrono::steady_clock::time_point started;
    const std::vector<std::string>* answerHeaders = nullptr;
    bool firstByteMissed = false;
};

HttpClient* HttpClient::getInstance()
{
    if (g_client) {
        return g_client;
    }
    static HttpClient processClient;
    return &processClient;
}

void HttpClient::setInstance(HttpClient* client)
{
    g_client = client;
}

HttpClient::~HttpClient()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    // Makes the progress callback of running transfers return 1, so the joins below need not wait
    // for a slow server to finish.
    m_abort = true;
    m_wake.notify_all();
    for (std::thread& worker : m_workers) {
        worker.join();
    }
    // The workers have ended, so the queue needs no lock. It holds jobs that were never started
    // and those workers put back; each still owns the reference taken in send().
    for (const std::shared_ptr<Job>& job : m_queue) {
        job->request->release();
    }
}

bool HttpClient::isAllowedUrl(const std::string& url)
{
    std::string scheme;
    std::string host;
    if (!schemeAndHost(url, scheme, host)) {
        return false;
    }
    if (scheme == "https") {
        return !host.empty();
    }
    // libcurl gives an IPv6 host with its brackets, hence "[::1]".
    return scheme == "http" && (host == "127.0.0.1" || host == "[::1]" || host == "localhost");
}

void HttpClient::send(HttpRequest* request)
{
    if (!request) {
        return;
    }
    request->retain();
    // Counted before the address check because a refusal also goes through deliver(), whose posted
    // work counts it down.
    ++m_pending;
    if (!isAllowedUrl(request->getUrl())) {
        auto response = std::make_shared<HttpResponse>(request);
        response->setErrorBuffer("refused: only https, or http to a loopback host");
        deliver(request, std::move(response));
        return;
    }
    auto job = std::make_shared<Job>();
    job->request = request;
    job->type = request->getRequestType();
    job->url = request->getUrl();
    job->headers = request->getHeaders();
    job->data = request->getRequestData();
    // Seconds become whole milliseconds, cut toward zero: 5.0 gives 5000, but 0.0004 gives 0,
    // which libcurl reads as its own default for connecting and as no limit for the whole
    // transfer.
    job->connectTimeoutMs = static_cast<long>(m_connectTimeout * 1000.0);
    job->totalTimeoutMs = static_cast<long>(m_totalTimeout * 1000.0);
    job->firstByteTimeout = std::chrono::milliseconds(static_cast<long>(m_firstByteTimeout * 1000.0));
    job->lowSpeedBytesPerSecond = m_lowSpeedBytesPerSecond;
    job->lowSpeedSeconds = m_lowSpeedSeconds;
    job->clientEnding = &m_abort;
    startWorkers();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void HttpClient::startWorkers()
{
    // The threads start with the first allowed request and live until destruction. libcurl is
    // initialised before they exist, so no two of them can race to do it.
    if (m_workers.empty()) {
        initCurlOnce();
        for (int i = 0; i < kWorkers; ++i) {
            m_workers.emplace_back([this] { workerLoop(); });
        }
    }
}

void HttpClient::workerLoop()
{
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            // Stopping wins over a queue that still has jobs; those are left for the destructor to
            // release.
            if (m_stopping) {
                return;
            }
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        auto response = std::make_shared<HttpResponse>(job->request);
        // A request cancelled while it waited skips the network but is still delivered, so that
        // its reference and the pending count are settled.
        if (!job->request->isCancelled()) {
            perform(*job, *response);
        }
        if (m_abort) {
            // The client is going away on the main thread, which releases what is left.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.push_front(std::move(job));
            return;
        }
        deliver(job->request, std::move(response));
    }
}

void HttpClient::perform(Job& job, HttpResponse& response)
{
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.setErrorBuffer("cannot start a transfer");
        return;
    }
    char error[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    for (const std::string& header : job.headers) {
        headers = curl_slist_append(headers, header.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for time-outs, which isn't safe with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, job.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, job.lowSpeedBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, job.lowSpeedSeconds);
    // Turns down an answer whose announced length is too large before its body is read; appendBody
    // covers answers that announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.data());
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers());
    // Lets a cancel, the client's end or a server that never starts its answer
    // cut a transfer short (libcurl calls this at least once a second).
    job.started = std::chrono::steady_clock::now();
    job.answerHeaders = &response.headers();
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &job);
    // The option is passed through a variadic call, so the plus sign turns the lambda into a plain
    // function pointer. A result other than 0 aborts the transfer.
    curl_easy_setopt(
        curl, CURLOPT_XFERINFOFUNCTION, +[](void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
            auto* self = static_cast<Job*>(user);
            if (self->answerHeaders->empty() &&
                std::chrono::steady_clock::now() - self->started > self->firstByteTimeout) {
                self->firstByteMissed = true;
            }
            return self->firstByteMissed || self->request->isCancelled() || self->clientEnding->load() ? 1 : 0;
        });
    if (job.type == HttpRequest::Type::POST) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes. libcurl doesn't copy the data, so
        // the job must outlive the transfer; the empty string stands in for a possibly null
        // pointer, which would make libcurl read the body from a callback.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.data.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.data.empty() ? "" : job.data.data());
    }
    CURLcode result = curl_easy_perform(curl);
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    response.setResponseCode(code);
    // A finished transfer isn't enough: since redirects aren't followed, a 302 ends here as a
    // failure with the text "HTTP status 302".
    response.setSucceed(result == CURLE_OK && code >= 200 && code < 300);
    // Checked first because this abort also makes result an error, whose text would only say that
    // a callback stopped the transfer.
    if (job.firstByteMissed) {
        response.setErrorBuffer("no answer within the first-byte time-out");
    } else if (result != CURLE_OK) {
        response.setErrorBuffer(error[0] ? error : curl_easy_strerror(result));
    } else if (!response.isSucceed()) {
        response.setErrorBuffer("HTTP status " + std::to_string(code));
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

void HttpClient::deliver(HttpRequest* request, std::shared_ptr<HttpResponse> response)
{
    // The posted work may run after the client is gone. It tests this before touching any member,
    // and as destruction also happens on the main thread, the client can't vanish between the test
    // and the use.
    std::weak_ptr<int> alive = m_alive;
    // The request is released on the main thread whether or not the work runs
    // (a Director reset drops queued work without running it).
    std::shared_ptr<HttpRequest> held(request, [](HttpRequest* r) { r->release(); });
    Director::getInstance()->postToMainThread([this, alive, held = std::move(held), response = std::move(response)] {
        if (alive.expired()) {
            return;
        }
        --m_pending;
        // A cancel that comes after the transfer finished still suppresses the callback, though
        // the request no longer counts as pending.
        if (held->isCancelled()) {
            return;
        }
        // A copy, so a callback that cancels its own request stays valid while it runs.
        HttpRequest::Callback callback = held->getResponseCallback();
        if (callback) {
            // The callback gets a bare pointer to a response owned by the posted work, so it must
            // not keep it.
            callback(this, response.get());
        }
    });
}

}  // namespace platform
