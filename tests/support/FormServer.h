#pragma once
// A loopback HTTP server for tests on 127.0.0.1 and a free port. It records
// every request (method, path, headers, body) and answers 200 "ok", or the
// body given for a GET path; it can also answer late, drip an answer byte by
// byte, fail with 500, or go offline so connections are refused.

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testsupport {

struct ReceivedRequest {
    std::string method;
    std::string path;
    // Header names as sent; a name may repeat.
    std::multimap<std::string, std::string> headers;
    std::string body;
    // The first value of header `name` (compared case-insensitively), or empty.
    std::string header(const std::string& name) const;
};

class FormServer {
public:
    FormServer();
    // Stops the server (an answer being delayed is cut short).
    ~FormServer();
    FormServer(const FormServer&) = delete;
    FormServer& operator=(const FormServer&) = delete;

    // Starts listening; false when no port could be bound.
    bool start();
    // Stops listening: later connections are refused. start() again takes a new port.
    void stop();
    // Whether it listens.
    bool isRunning() const;
    // The port bound by the last start().
    int port() const { return m_port; }
    // "http://127.0.0.1:<port>".
    std::string baseUrl() const;

    // GET `path` answers 200 with `body` (other GET paths: 404).
    void setGetBody(const std::string& path, const std::string& body);
    // GET `path` answers 200 with `body` sent one byte every `secondsPerByte`
    // wall seconds (the length is announced first).
    void dripPath(const std::string& path, const std::string& body, double secondsPerByte);
    // Every answer waits this many wall seconds first.
    void setDelay(double seconds);
    // Requests for `path` get no answer until releasePath(path) or the server stops.
    void stallPath(const std::string& path);
    // Requests for `path` held so far, and later ones, get their usual answer.
    void releasePath(const std::string& path);
    // Answers 500 instead of the usual answer.
    void setFailing(bool failing);

    // Every request received so far, oldest first.
    std::vector<ReceivedRequest> requests() const;
    // Waits (wall time) until at least `count` requests arrived; false on time-out.
    bool waitForRequests(std::size_t count, double wallSeconds = 10.0) const;

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<ReceivedRequest> m_requests;
    std::map<std::string, std::string> m_getBodies;
    std::map<std::string, std::pair<std::string, double>> m_drips;
    std::set<std::string> m_stalledPaths;
    double m_delay = 0.0;
    bool m_failing = false;
    bool m_stopping = false;
};

}  // namespace testsupport
