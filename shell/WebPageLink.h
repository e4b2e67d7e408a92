#pragma once
// Opens web pages for one screen through the URL opener. When the system
// cannot show a page, the screen shows a short notice with the address (the
// UI text "url_open_failed" above it) for kNoticeSeconds, so a parent can
// open it elsewhere; a result that comes after the screen is gone changes
// nothing. The notice takes no touches.

#include <memory>
#include <string>

namespace platform {
class Node;
}

class WebPageLink {
public:
    // How long the notice shows.
    static constexpr float kNoticeSeconds = 10.f;
    // Name of the notice node on the screen.
    static constexpr const char* kNoticeName = "urlNotice";

    // `screen` holds this object, which must not outlive it.
    explicit WebPageLink(platform::Node* screen) : m_screen(screen) {}
    WebPageLink(const WebPageLink&) = delete;
    WebPageLink& operator=(const WebPageLink&) = delete;

    // Hands `url` to the URL opener; a failure shows the notice (replacing an earlier one).
    void open(const std::string& url);

private:
    void showNotice(const std::string& url);

    platform::Node* m_screen;
    // Results hold a weak link to this, so one arriving after the screen is gone is dropped.
    std::shared_ptr<WebPageLink*> m_self = std::make_shared<WebPageLink*>(this);
};
