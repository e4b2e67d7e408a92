/*
 * Runs an HTTP server on its own thread and sends GET and POST requests through one handler, which
 * records the request, waits out a stall or delay, then picks the answer from the current
 * settings. The handlers and the test share those settings and the request list under m_mutex.
 * m_changed wakes both held handlers and a test blocked in waitForRequests(). Settings and
 * recorded requests survive stop(), so a restarted server carries on with them.
 */
#include "tests/support/FormServer.h"

#include <chrono>
#include <httplib.h>
#include <strings.h>

namespace testsupport {

std::string ReceivedRequest::header(const std::string& name) const
{
    // A linear scan, because the multimap's own lookup is case-sensitive and would miss
    // "content-type" when asked for "Content-Type".
    for (const auto& entry : headers) {
        if (::strcasecmp(entry.first.c_str(), name.c_str()) == 0) {
            return entry.second;
        }
    }
    return "";
}

FormServer::FormServer() = default;

FormServer::~FormServer()
{
    stop();
}

bool FormServer::start()
{
    // Assigning to m_thread while it is still joinable would terminate the process, so a running
    // server is ended first.
    stop();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
    }
    m_server = std::make_unique<httplib::Server>();
    auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        ReceivedRequest received;
        received.method = request.method;
        received.path = request.path;
        for (const auto& header : request.headers) {
            received.headers.emplace(header.first, header.second);
        }
        received.body = request.body;
        std::unique_lock<std::mutex> lock(m_mutex);
        // Recorded before any waiting, so waitForRequests() also counts a request that is still
        // stalled or delayed.
        m_requests.push_back(received);
        m_changed.notify_all();
        // Waiting gives up the mutex, which lets releasePath() and other handlers in. The path is
        // checked again on each wake-up, so releasing another path does not free this one.
        m_changed.wait(lock, [this, &request] { return m_stopping || m_stalledPaths.count(request.path) == 0; });
        if (m_stopping) {
            return;
        }
        if (m_delay > 0.0) {
            m_changed.wait_for(lock, std::chrono::duration<double>(m_delay), [this] { return m_stopping; });
        }
        // Tested after the waits, so a setFailing() call made while the request was held still
        // counts. It takes precedence over drips and GET bodies.
        if (m_failing) {
            response.status = 500;
            response.set_content("failed", "text/plain");
            return;
        }
        auto drip = m_drips.find(request.path);
        if (request.method == "GET" && drip != m_drips.end()) {
            // Copied because the provider runs after this handler has returned and dropped the
            // lock, when dripPath() may already have replaced the entry.
            const std::string body = drip->second.first;
            const auto pause = std::chrono::duration<double>(drip->second.second);
            response.set_content_provider(
                body.size(), "text/plain",
                [this, body, pause](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    std::unique_lock<std::mutex> wait(m_mutex);
                    // The pause comes before each byte, the first included: "abc" at 0.5 seconds
                    // per byte takes about 1.5 seconds. Returning false on a stop aborts the
                    // transfer.
                    if (m_changed.wait_for(wait, pause, [this] { return m_stopping; })) {
                        return false;
                    }
                    // Writing without the mutex keeps a slow client from blocking the other
                    // handlers and the test.
                    wait.unlock();
                    return sink.is_writable() && sink.write(body.data() + offset, 1);
                });
            return;
        }
        if (request.method == "GET") {
            auto body = m_getBodies.find(request.path);
            if (body == m_getBodies.end()) {
                response.status = 404;
                return;
            }
            response.set_content(body->second, "text/plain");
            return;
        }
        response.set_content("ok", "text/plain");
    };
    m_server->Get(".*", handle);
    m_server->Post(".*", handle);
    // Binding happens on the caller's thread, so the port is known before start() returns.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        m_server.reset();
        m_port = 0;
        return false;
    }
    m_thread = std::thread([server = m_server.get()] { server->listen_after_bind(); });
    // stop() only reaches a server that is already running.
    while (!m_server->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void FormServer::stop()
{
    if (!m_server) {
        return;
    }
    {
        // Set under the mutex, so a handler that has just checked its condition but is not yet
        // asleep cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_server->stop();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    m_server.reset();
}

bool FormServer::isRunning() const
{
    return m_server != nullptr;
}

// The port outlives stop(), so this still gives the old address while the server is down.
std::string FormServer::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void FormServer::setGetBody(const std::string& path, const std::string& body)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_getBodies[path] = body;
}

void FormServer::dripPath(const std::string& path, const std::string& body, double secondsPerByte)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_drips[path] = {body, secondsPerByte};
}

void FormServer::stallPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stalledPaths.insert(path);
}

void FormServer::releasePath(const std::string& path)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stalledPaths.erase(path);
    }
    m_changed.notify_all();
}

void FormServer::setDelay(double seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_delay = seconds;
}

void FormServer::setFailing(bool failing)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failing = failing;
}

std::vector<ReceivedRequest> FormServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

bool FormServer::waitForRequests(std::size_t count, double wallSeconds) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::duration<double>(wallSeconds),
                              [this, count] { return m_requests.size() >= count; });
}

}  // namespace testsupport
