/*
 * Drives the HTTP client against a local test server and checks what its callbacks report. A test
 * sets up the server, sends a request whose answer lands in a shared slot, runs Director frames
 * until the client's pending count falls, and then reads the slot. Network work happens on worker
 * threads, but callbacks run only from the frame loop, so a slot stays empty until frames are
 * pumped. Tests that depend on a request being in flight first wait for the server to have
 * received it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "platform/director/Director.h"
#include "platform/services/HttpClient.h"
#include "tests/support/FormServer.h"

using platform::Director;
using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResponse;

namespace {

// What a callback saw, copied out of the response.
struct Answer {
    bool succeed = false;
    long code = 0;
    std::string body;
    std::vector<std::string> headers;
    std::string error;
    // Thread the callback ran on, compared with the test's own thread to show where answers are
    // delivered.
    std::thread::id thread;
    // Director frame count at the time of the callback, compared with the count taken before
    // sending.
    std::uint64_t frame = 0;
    std::chrono::steady_clock::time_point arrived;
};

// The Director is a process-wide singleton, so the fixture resets it both before and after each
// test. A server that fails to start is a fatal failure in SetUp, which makes gtest skip the test
// body.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::getInstance()->reset();
        ASSERT_TRUE(m_server.start());
    }
    void TearDown() override { Director::getInstance()->reset(); }

    // Sends one request whose answer lands in the returned slot.
    std::shared_ptr<std::optional<Answer>> send(HttpClient& client, HttpRequest::Type type, const std::string& url,
                                                const std::string& body = "",
                                                const std::vector<std::string>& headers = {})
    {
        // The two layers do different jobs: the shared pointer keeps the slot alive for both the
        // test and the callback, and the optional tells whether an answer has arrived.
        auto slot = std::make_shared<std::optional<Answer>>();
        auto* request = new HttpRequest();
        request->setRequestType(type);
        request->setUrl(url);
        request->setHeaders(headers);
        request->setRequestData(body.data(), body.size());
        // The slot is captured by value, so a callback that runs after the caller dropped its
        // pointer still writes to live memory.
        request->setResponseCallback([slot](HttpClient*, HttpResponse* response) {
            Answer answer;
            answer.succeed = response->isSucceed();
            answer.code = response->getResponseCode();
            answer.body.assign(response->getResponseData().begin(), response->getResponseData().end());
            answer.headers = response->getResponseHeaders();
            answer.error = response->getErrorBuffer();
            answer.thread = std::this_thread::get_id();
            answer.frame = Director::getInstance()->getTotalFrames();
            answer.arrived = std::chrono::steady_clock::now();
            *slot = answer;
        });
        // The creator's reference is released right after sending, so from here on the request
        // lives on the references the client holds.
        client.send(request);
        request->release();
        return slot;
    }

    // Runs frames until the client has delivered every answer but `stillPending`;
    // false when 20 seconds pass first.
    static bool pumpUntilIdle(HttpClient& client, std::size_t stillPending = 0)
    {
        // Each pass sleeps 2 ms to give the workers time and then runs one frame on the calling
        // thread, which is where callbacks fire. The result looks at the pending count again, not
        // at the clock, so a last frame that delivers everything just past the deadline still
        // counts as success.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (client.getPendingCount() > stillPending && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Director::getInstance()->mainLoop();
        }
        return client.getPendingCount() <= stillPending;
    }

    testsupport::FormServer m_server;
};

}  // namespace

TEST_F(HttpClientTest, AGetArrivesAndItsAnswerComesBackWhole)
{
    HttpClient client;
    m_server.setGetBody("/com.orvek.qumfen/pvset.txt", "2");
    auto answer = send(client, HttpRequest::Type::GET, m_server.baseUrl() + "/com.orvek.qumfen/pvset.txt");
    ASSERT_TRUE(pumpUntilIdle(client));
    // Fatal on purpose: the lines below dereference the optional, which is undefined behaviour
    // when it is empty.
    ASSERT_TRUE(answer->has_value());
    EXPECT_TRUE((*answer)->succeed);
    EXPECT_EQ((*answer)->code, 200);
    EXPECT_EQ((*answer)->body, "2");
    // The status line comes first among the headers. rfind with position 0 can match only at the
    // start, so this is a prefix test that leaves the reason text after 200 open.
    EXPECT_EQ((*answer)->headers.front().rfind("HTTP/1.1 200", 0), 0u);
    EXPECT_TRUE((*answer)->error.empty());
    auto received = m_server.requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].path, "/com.orvek.qumfen/pvset.txt");
    EXPECT_EQ(received[0].body, "");
}

TEST_F(HttpClientTest, AFormPostArrivesByteForByte)
{
    HttpClient client;
    // Already percent-encoded, with %26 for &, %3D for =, %25 for the percent sign, + for a space
    // and three UTF-8 bytes. The client has to pass it on untouched: encoding it again would turn
    // %26 into %2526.
    const std::string body = "packge=com.orvek.qumfen&comment=a%26b%3Dc%25+%0A%E6%88%91&userid=123&contact=";
    auto answer = send(client, HttpRequest::Type::POST, m_server.baseUrl() + "/app/addJubao.php", body,
                       {"X-Probe: kept as sent"});
    ASSERT_TRUE(pumpUntilIdle(client));
    ASSERT_TRUE(answer->has_value());
    EXPECT_TRUE((*answer)->succeed);
    EXPECT_EQ((*answer)->body, "ok");
    auto received = m_server.requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/app/addJubao.php");
    EXPECT_EQ(received[0].body, body);
    // The request set only X-Probe, so this header shows that custom headers do not displace the
    // form content type.
    EXPECT_EQ(received[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(received[0].header("Content-Length"), std::to_string(body.size()));
    EXPECT_EQ(received[0].header("X-Probe"), "kept as sent");
}

TEST_F(HttpClientTest, FailuresAreReportedAsFailures)
{
    struct Case {
        const char* name;
        void (*prepare)(testsupport::FormServer& server, HttpClient& client);
        // Expected response code, 0 where the request ends without an HTTP status.
        long code;
    };
    // The 404 row needs no preparation because /missing.txt was never given a body. The time-out
    // row sets a server delay of 5.0 against a read limit of 0.3, so the client gives up long
    // before the answer is due. The 500 and 404 rows do complete a transfer, yet they too must
    // report failure and a non-empty error text.
    const Case cases[] = {
        {"status 500", [](testsupport::FormServer& server, HttpClient&) { server.setFailing(true); }, 500},
        {"status 404", [](testsupport::FormServer&, HttpClient&) {}, 404},
        {"connection refused", [](testsupport::FormServer& server, HttpClient&) { server.stop(); }, 0},
        {"time-out",
         [](testsupport::FormServer& server, HttpClient& client) {
             server.setDelay(5.0);
             client.setTimeoutForRead(0.3);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The "connection refused" row stops the server, so each pass starts it again. In the
        // other passes it is already running, and start() has to succeed then as well.
        ASSERT_TRUE(m_server.start());
        HttpClient client;
        c.prepare(m_server, client);
        auto answer = send(client, HttpRequest::Type::GET, m_server.baseUrl() + "/missing.txt");
        ASSERT_TRUE(pumpUntilIdle(client));
        ASSERT_TRUE(answer->has_value());
        EXPECT_FALSE((*answer)->succeed);
        EXPECT_EQ((*answer)->code, c.code);
        EXPECT_FALSE((*answer)->error.empty());
        // All rows share one server, so its failure flag and delay are cleared before the next
        // row.
        m_server.setFailing(false);
        m_server.setDelay(0.0);
    }
}

TEST_F(HttpClientTest, BodiesAreCappedAndAStalledServerHoldsUpOnlyItsOwnRequest)
{
    HttpClient client;
    // Both sides of the boundary: a body of exactly kMaxBodyBytes must succeed, and one byte more
    // must fail.
    m_server.setGetBody("/cap.txt", std::string(HttpClient::kMaxBodyBytes, 'x'));
    m_server.setGetBody("/over.txt", std::string(HttpClient::kMaxBodyBytes + 1, 'x'));
    m_server.setGetBody("/pvset.txt", "1");
    m_server.stallPath("/stalled.txt");
    std::vector<std::shared_ptr<std::optional<Answer>>> stalled;
    // Occupies all workers but one, so the three requests below have to get through on the one
    // that is left.
    for (int i = 0; i < HttpClient::kWorkers - 1; ++i)
        stalled.push_back(send(client, HttpRequest::Type::GET, m_server.baseUrl() + "/stalled.txt"));
    // Without this wait a quick request could be served before the stalled ones had taken their
    // workers, and the test would prove nothing about isolation.
    ASSERT_TRUE(m_server.waitForRequests(std::size_t(HttpClient::kWorkers - 1)));
    auto cap = send(client, HttpRequest::Type::GET, m_server.baseUrl() + "/cap.txt");
    auto over = send(client, HttpRequest::Type::GET, m_server.baseUrl() + "/over.txt");
    auto setting = send(client, HttpRequest::Type::GET, m_server.baseUrl() + "/pvset.txt");
    // Pumps only until the stalled requests are the ones left. The result is not checked here
    // because the assertions on the three slots below cover it.
    pumpUntilIdle(client, stalled.size());
    ASSERT_TRUE(cap->has_value());
    ASSERT_TRUE(over->has_value());
    ASSERT_TRUE(setting->has_value());
    EXPECT_TRUE((*cap)->succeed);
    EXPECT_EQ((*cap)->body.size(), HttpClient::kMaxBodyBytes);
    EXPECT_FALSE((*over)->succeed);
    EXPECT_TRUE((*setting)->succeed);
    EXPECT_EQ((*setting)->body, "1");
    for (const auto& answer : stalled)
        EXPECT_FALSE(answer->has_value());
}

TEST_F(HttpClientTest, AStalledAnswerFailsOnTheLowSpeedLimitWhileAHealthyOneSucceeds)
{
    HttpClient client;
    // Both limits are set to 1 so that the low-speed rule ends the stalled transfer quickly, ahead
    // of the longer first-byte limit.
    client.setLowSpeedLimit(1, 1);
    m_server.setGetBody("/pvset.txt", "1");
    m_server.stallPath("/stalled.txt");
    auto stalled = send(client, HttpRequest::Type::GET, m_server.baseUrl() + "/stalled.txt");
    ASSERT_TRUE(m_server.waitForRequests(1));
    auto healthy = send(client, HttpRequest::Type::GET, m_server.baseUrl() + "/pvset.txt");
    ASSERT_TRUE(pumpUntilIdle(client));
    ASSERT_TRUE(healthy->has_value());
    EXPECT_TRUE((*healthy)->succeed);
    EXPECT_EQ((*healthy)->body, "1");
    ASSERT_TRUE(stalled->has_value());
    EXPECT_FALSE((*stalled)->succeed);
    EXPECT_EQ((*stalled)->code, 0);
    // libcurl's words for the low-speed limit, not for the 30 s whole-transfer time-out.
    EXPECT_NE((*stalled)->error.find("too slow"), std::string::npos) << (*stalled)->error;
}

TEST_F(HttpClientTest, ASilentServerAndAOneBytePerSecondDripFailWellBeforeTheWholeTransferLimit)
{
    // The client's own limits, side by side: each slow server holds only its own worker.
    HttpClient client;
    m_server.stallPath("/app/delAccount.php");
    // Sixty bytes at one per second would take about a minute. Data does keep coming, so it is the
    // low rate that has to end this transfer, not a missing first byte.
    m_server.dripPath("/dripped.txt", std::string(60, 'x'), 1.0);
    // Taken before the first send, so the times measured below include any wait for a worker.
    const auto start = std::chrono::steady_clock::now();
    auto silent = send(client, HttpRequest::Type::POST, m_server.baseUrl() + "/app/delAccount.php", "packge=x");
    auto dripped = send(client, HttpRequest::Type::GET, m_server.baseUrl() + "/dripped.txt");
    auto healthy = send(client, HttpRequest::Type::POST, m_server.baseUrl() + "/app/addComment.php", "packge=x");
    ASSERT_TRUE(pumpUntilIdle(client));
    ASSERT_TRUE(healthy->has_value());
    EXPECT_TRUE((*healthy)->succeed);
    EXPECT_EQ((*healthy)->body, "ok");
    ASSERT_TRUE(silent->has_value());
    EXPECT_FALSE((*silent)->succeed);
    EXPECT_EQ((*silent)->code, 0);
    // The error text tells which limit fired: the silent server trips the first-byte limit, while
    // the dripping one below is "too slow".
    EXPECT_NE((*silent)->error.find("first-byte"), std::string::npos) << (*silent)->error;
    ASSERT_TRUE(dripped->has_value());
    EXPECT_FALSE((*dripped)->succeed);
    EXPECT_NE((*dripped)->error.find("too slow"), std::string::npos) << (*dripped)->error;
    // Generous margins: the limits are 7 s to the first byte and 64 bytes/s over 10 s.
    const auto after = [start](const Answer& answer) {
        return std::chrono::duration<double>(answer.arrived - start).count();
    };
    // 12 s leaves 5 s of slack over the 7 s limit, and 20 s leaves 10 s over the 10 s window. Both
    // stay under the 30 s whole-transfer limit, so that limit cannot be what ended them.
    EXPECT_LT(after(**silent), 12.0);
    EXPECT_LT(after(**dripped), 20.0);
}

TEST_F(HttpClientTest, OnlyHttpsOrLoopbackHttpMayBeRequested)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://policy.example.com/com.orvek.qumfen/pvset.txt", true},
        {"http://127.0.0.1:8080/app/addComment.php", true},
        {"http://localhost/x", true},
        {"http://[::1]:9/x", true},
        {"http://policy.example.com/pvset.txt", false},
        {"http://127.0.0.1.example.com/x", false},
        {"http://127.0.0.1@example.com/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(HttpClient::isAllowedUrl(url), allowed) << url;
    }
}

TEST_F(HttpClientTest, ARefusedUrlFailsWithoutSendingAndStillAnswersLater)
{
    HttpClient client;
    auto answer = send(client, HttpRequest::Type::POST, "http://forms.example.com/app/addComment.php", "packge=x");
    // Even a refusal that needs no network must not call back from inside send(). The answer
    // arrives through the frame loop like the others.
    EXPECT_FALSE(answer->has_value());
    ASSERT_TRUE(pumpUntilIdle(client));
    ASSERT_TRUE(answer->has_value());
    EXPECT_FALSE((*answer)->succeed);
    EXPECT_EQ((*answer)->code, 0);
}

TEST_F(HttpClientTest, TheAnswerRunsOnTheMainThreadInALaterFrame)
{
    HttpClient client;
    m_server.setGetBody("/pvset.txt", "1");
    std::uint64_t sentInFrame = Director::getInstance()->getTotalFrames();
    auto answer = send(client, HttpRequest::Type::GET, m_server.baseUrl() + "/pvset.txt");
    ASSERT_TRUE(m_server.waitForRequests(1));
    // The answer is ready on the worker by now, but no frame ran: nothing may be called yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(answer->has_value());
    // The count falls on delivery, not when the worker finishes, which is what lets pumpUntilIdle
    // wait for callbacks.
    EXPECT_EQ(client.getPendingCount(), 1u);
    ASSERT_TRUE(pumpUntilIdle(client));
    ASSERT_TRUE(answer->has_value());
    EXPECT_EQ((*answer)->thread, std::this_thread::get_id());
    EXPECT_GT((*answer)->frame, sentInFrame);
    EXPECT_EQ((*answer)->body, "1");
}

TEST_F(HttpClientTest, ACancelledSenderIsNeverCalled)
{
    HttpClient client;
    // Holds the answer back so that the cancel below happens while the request is in flight.
    m_server.setDelay(0.3);
    // Does double duty: the value counts callback runs, and the pointer's use count shows whether
    // the callback still exists.
    auto calls = std::make_shared<int>(0);
    // Stands for a screen: its callback refers to it, and it cancels when destroyed.
    struct Sender {
        HttpRequest* request = new HttpRequest();
        ~Sender()
        {
            request->cancel();
            request->release();
        }
    };
    auto sender = std::make_unique<Sender>();
    sender->request->setUrl(m_server.baseUrl() + "/app/delAccount.php");
    sender->request->setRequestType(HttpRequest::Type::POST);
    sender->request->setResponseCallback([calls](HttpClient*, HttpResponse*) { ++*calls; });
    client.send(sender->request);
    ASSERT_TRUE(m_server.waitForRequests(1));
    sender.reset();
    // The lambda holds a copy of the pointer. A count of 1 means only the test's own is left, so
    // cancel() dropped the callback at once, before any frame ran.
    EXPECT_EQ(calls.use_count(), 1) << "cancel releases what the callback holds";
    // A cancelled request still has to leave the pending count, or this would run into the
    // deadline.
    ASSERT_TRUE(pumpUntilIdle(client));
    EXPECT_EQ(*calls, 0);
    EXPECT_EQ(m_server.requests().size(), 1u);
}

TEST_F(HttpClientTest, AClientGoneBeforeTheAnswerCallsNothing)
{
    m_server.setDelay(0.3);
    // Declared outside the block so that the slot can still be inspected after the client is
    // destroyed.
    std::shared_ptr<std::optional<Answer>> answer;
    {
        HttpClient client;
        answer = send(client, HttpRequest::Type::GET, m_server.baseUrl() + "/slow.txt");
        ASSERT_TRUE(m_server.waitForRequests(1));
    }
    // Gives anything the destroyed client may have left with the Director a chance to run before
    // the slot is checked.
    for (int frame = 0; frame < 20; ++frame) {
        Director::getInstance()->mainLoop();
    }
    EXPECT_FALSE(answer->has_value());
}
