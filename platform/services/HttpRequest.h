#pragma once
// One HTTP request for HttpClient. The client retains it from send() until
// its answer has been delivered on the main thread.
//
// A sender that may go away before the answer (a screen) calls cancel() in
// its destructor: the callback is dropped at once, and nothing that belongs
// to the sender is called afterwards.

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"

namespace platform {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST };
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    HttpRequest() = default;

    // GET (the default) or POST.
    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }
    // The full address, "https://host/path".
    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }
    // Header lines as "Name: value".
    void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }
    const std::vector<std::string>& getHeaders() const { return m_headers; }
    // The body's bytes, sent as they are (POST).
    void setRequestData(const char* data, std::size_t size) { m_data.assign(data, data + size); }
    const std::vector<char>& getRequestData() const { return m_data; }
    // A free label for the sender's own use.
    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }
    // Run on the main thread with the answer (also a failed one).
    void setResponseCallback(Callback callback) { m_callback = std::move(callback); }
    const Callback& getResponseCallback() const { return m_callback; }

    // Main thread: drops the callback; the answer, if any, is thrown away.
    void cancel();
    // Whether cancel() was called (safe from any thread).
    bool isCancelled() const { return m_cancelled.load(); }

private:
    Type m_type = Type::GET;
    std::string m_url;
    std::vector<std::string> m_headers;
    std::vector<char> m_data;
    std::string m_tag;
    Callback m_callback;
    std::atomic<bool> m_cancelled{false};
};

}  // namespace platform
