#include "usercentre/FormPost.h"

#include <utility>

#include "platform/services/HttpClient.h"
#include "platform/services/HttpRequest.h"
#include "platform/services/HttpResponse.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Settings.h"
#include "usercentre/CommentSence.h"
#include "usercentre/FormEncoding.h"

using namespace platform;

const FormPostRow FormPost::feedback{"/app/addComment.php", true, false, "user_comment", nullptr, false};
const FormPostRow FormPost::complaint{"/app/addJubao.php", true, true, "user_jubao_content", "user_jubao_contact",
                                      false};
const FormPostRow FormPost::feedbackCorrection{"/app/accountUpdate.php", true, false, "user_comment", nullptr, false};
const FormPostRow FormPost::complaintCorrection{"/app/accountUpdateTsjb.php", true, true, "user_jubao_content",
                                                "user_jubao_contact", false};
const FormPostRow FormPost::informationDeletion{"/app/delAccount.php", false, false, nullptr, nullptr, true};
const FormPostRow FormPost::consentWithdrawal{"/app/delAccount.php", false, false, nullptr, nullptr, false};

namespace {

// The stored texts a successful post writes, taken when it is sent.
struct StoredWrites {
    const char* commentKey = nullptr;
    const char* contactKey = nullptr;
    bool empties = false;
    std::string comment;
    std::string contact;

    void apply() const
    {
        KeyValueStore* store = KeyValueStore::getInstance();
        if (commentKey) {
            store->setStringForKey(commentKey, comment);
        }
        if (contactKey) {
            store->setStringForKey(contactKey, contact);
        }
        if (empties) {
            for (const char* key : {"user_comment", "user_jubao_content", "user_jubao_contact"}) {
                store->setStringForKey(key, "");
            }
        }
    }
};

}  // namespace

std::string FormPost::body(const FormPostRow& row, const FormTexts& texts)
{
    FormBody body;
    body.add("packge", CommentSence::packge);
    if (row.carriesComment) {
        body.add("comment", texts.comment);
    }
    body.add("userid", texts.userId);
    if (row.carriesComment && row.carriesContact) {
        body.add("contact", texts.contact);
    }
    return body.text();
}

void FormPost::send(const FormPostRow& row, const FormTexts& texts, std::weak_ptr<FormPostListener> listener)
{
    StoredWrites writes{row.commentKey, row.contactKey, row.emptiesStoredTexts, texts.comment, texts.contact};
    const std::string data = body(row, texts);
    HttpRequest* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::POST);
    request->setUrl(Settings::getInstance()->getFormServerBaseUrl() + row.path);
    request->setRequestData(data.data(), data.size());
    // Holds only what the post itself needs: the page may be gone when the answer comes.
    request->setResponseCallback(
        [writes = std::move(writes), listener = std::move(listener)](HttpClient*, HttpResponse* response) {
            const bool reached = response && response->isSucceed();
            if (reached) {
                writes.apply();
            }
            if (std::shared_ptr<FormPostListener> page = listener.lock()) {
                (*page)(reached);
            }
        });
    HttpClient::getInstance()->send(request);
    request->release();
}
