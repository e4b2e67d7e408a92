#pragma once
// The six form posts to the form server, one row each, sent by one
// implementation. A post's stored texts are written only once the form
// server has answered it with a 2xx status, and a text only while the server
// has taken no post touching it that was sent later: the stored text is that
// of the newest post the server took (a late answer never undoes a later
// deletion or correction, and a later post that failed does not keep the
// earlier one out). The page that sent it hears the outcome only while it
// still exists (it holds the listener, the request holds a weak link to it).

#include <functional>
#include <memory>
#include <string>

// A post's row names its path and what it changes of the defaults.
struct FormPostRow {
    // Path under the form server ("/app/addComment.php").
    const char* path;
    // Whether the post carries "comment" (and then "contact" when carriesContact).
    bool carriesComment = false;
    bool carriesContact = false;
    // Stored texts written with the sent comment and contact after success; null: none.
    const char* commentKey = nullptr;
    const char* contactKey = nullptr;
    // Whether success empties "user_comment", "user_jubao_content" and "user_jubao_contact".
    bool emptiesStoredTexts = false;
};

// What a page sends: its boxes' texts and its copy of "user_id".
struct FormTexts {
    std::string comment;
    std::string contact;
    std::string userId;
};

// Told on the main thread whether the form server took the post (a 2xx answer).
using FormPostListener = std::function<void(bool reached)>;

class FormPost {
public:
    FormPost() = delete;

    // The six posts, one row each.
    static const FormPostRow feedback;
    static const FormPostRow complaint;
    static const FormPostRow feedbackCorrection;
    static const FormPostRow complaintCorrection;
    static const FormPostRow informationDeletion;
    static const FormPostRow consentWithdrawal;

    // The body: packge, comment, userid, contact as far as the row has them.
    static std::string body(const FormPostRow& row, const FormTexts& texts);
    // Queues the POST to the form server setting + the row's path and returns
    // at once. Nothing is logged; a refused address is answered as a failure.
    static void send(const FormPostRow& row, const FormTexts& texts, std::weak_ptr<FormPostListener> listener);
};
