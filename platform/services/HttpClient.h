#pragma once
// Asynchronous HTTP on a few worker threads with libcurl, so one stalled
// server holds up only its own request. send() returns at once;
// the answer (success, status, headers, body) comes back on the main thread
// through Director::postToMainThread, on a later frame. TLS peer and host
// checks are on; redirects are not followed; plain HTTP goes only to loopback
// hosts (127.0.0.1, ::1, localhost) and every other scheme is refused without
// sending. The limits fit the small answers the app expects (a one-line
// setting, a form server's "ok"): a server that does not connect, that sends
// no first byte of its answer in time, or whose answer runs slower than the
// low-speed limit fails the transfer, and so does a body larger than
// kMaxBodyBytes. Nothing is logged.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/HttpRequest.h"
#include "platform/services/HttpResponse.h"

namespace platform {

class HttpClient {
public:
    HttpClient() = default;
    // Largest answer body taken; the largest the app reads is a one-line setting.
    static constexpr std::size_t kMaxBodyBytes = std::size_t(1) << 20;
    // Transfers that may run at once.
    static constexpr int kWorkers = 4;

    // Stops the workers: transfers under way are aborted, queued requests are
    // dropped without their callbacks. Main thread.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The installed client; before any is installed, a process-wide one.
    static HttpClient* getInstance();
    // Installs `client` (not owned); null goes back to the process-wide client.
    static void setInstance(HttpClient* client);

    // Queues `request` (retained until its answer is delivered). A refused URL
    // is answered as a failure, also on a later frame.
    void send(HttpRequest* request);
    // Seconds allowed to connect and for the whole transfer (5 and 30 by default).
    void setTimeoutForConnect(double seconds) { m_connectTimeout = seconds; }
    // The connect time-out in seconds.
    double getTimeoutForConnect() const { return m_connectTimeout; }
    void setTimeoutForRead(double seconds) { m_totalTimeout = seconds; }
    // The whole-transfer time-out in seconds.
    double getTimeoutForRead() const { return m_totalTimeout; }
    // Seconds from the start (connecting included) until the answer's first
    // byte (7 by default); a server that takes the request and says nothing fails then.
    void setTimeoutForFirstByte(double seconds) { m_firstByteTimeout = seconds; }
    double getTimeoutForFirstByte() const { return m_firstByteTimeout; }
    // A transfer slower than `bytesPerSecond` for `seconds` fails (64 bytes/s
    // for 10 s by default), so a server that drips its answer frees its worker.
    void setLowSpeedLimit(long bytesPerSecond, long seconds)
    {
        m_lowSpeedBytesPerSecond = bytesPerSecond;
        m_lowSpeedSeconds = seconds;
    }
    long getLowSpeedBytesPerSecond() const { return m_lowSpeedBytesPerSecond; }
    long getLowSpeedSeconds() const { return m_lowSpeedSeconds; }
    // Requests sent whose answer has not yet been delivered (main thread).
    std::size_t getPendingCount() const { return m_pending; }

    // Whether `url` may be requested: https anywhere, http only to loopback.
    static bool isAllowedUrl(const std::string& url);

private:
    struct Job;
    void startWorkers();
    void workerLoop();
    void perform(Job& job, HttpResponse& response);
    void deliver(HttpRequest* request, std::shared_ptr<HttpResponse> response);

    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Job>> m_queue;
    bool m_stopping = false;
    std::atomic<bool> m_abort{false};
    double m_connectTimeout = 5.0;
    double m_totalTimeout = 30.0;
    double m_firstByteTimeout = 7.0;
    long m_lowSpeedBytesPerSecond = 64;
    long m_lowSpeedSeconds = 10;
    std::size_t m_pending = 0;
    // Answers posted to the main thread check this to know the client still exists.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace platform
