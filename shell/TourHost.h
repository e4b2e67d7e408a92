#pragma once
// A loopback stand-in for the policy host and the form server through the
// whole headless tour; while it lives the settings point at it. It holds its
// answer to the parental-verification setting ("2", which asks for the
// parental check) until released or for at most 5 s, as a real host takes its
// time, and it takes every form post.

#include <memory>

class TourHost {
public:
    // Binds a loopback port, starts serving and points the settings at it.
    TourHost();
    // Releases the held answer, stops serving and joins the server thread.
    ~TourHost();
    TourHost(const TourHost&) = delete;
    TourHost& operator=(const TourHost&) = delete;

    // Lets the held setting answer (and every later one) go out at once.
    void releaseSetting();

private:
    struct Server;
    std::unique_ptr<Server> server;
};
