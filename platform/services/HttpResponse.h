#pragma once
// The answer to an HttpRequest, as handed to its callback on the main thread.

#include <string>
#include <vector>

namespace platform {

class HttpRequest;

class HttpResponse {
public:
    explicit HttpResponse(HttpRequest* request) : m_request(request) {}

    // The request answered (alive for the duration of the callback).
    HttpRequest* getHttpRequest() const { return m_request; }
    // True when the transfer finished with a 2xx status.
    bool isSucceed() const { return m_succeed; }
    // The HTTP status; 0 when no answer came (refused, timed out, not sent).
    long getResponseCode() const { return m_responseCode; }
    // The answer's header lines without line ends ("HTTP/1.1 200 OK", "Name: value", ...).
    const std::vector<std::string>& getResponseHeaders() const { return m_headers; }
    // The answer's body bytes.
    const std::vector<char>& getResponseData() const { return m_data; }
    // Why the request failed (empty on success).
    const std::string& getErrorBuffer() const { return m_error; }

    // Filled in by the client before the callback runs.
    void setSucceed(bool succeed) { m_succeed = succeed; }
    void setResponseCode(long code) { m_responseCode = code; }
    std::vector<std::string>& headers() { return m_headers; }
    std::vector<char>& data() { return m_data; }
    void setErrorBuffer(const std::string& error) { m_error = error; }

private:
    HttpRequest* m_request;
    bool m_succeed = false;
    long m_responseCode = 0;
    std::vector<std::string> m_headers;
    std::vector<char> m_data;
    std::string m_error;
};

}  // namespace platform
