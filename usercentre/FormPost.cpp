/*
 * Posts a form to the form server and, once it is accepted, writes the row's texts to the
 * key-value store. A FormPostRow says which fields enter the body and which keys are written. send
 * numbers the writes, builds the body and hands the request to the HTTP client; the answer applies
 * the writes that no later post has overtaken and then tells the page, if it still exists. The
 * counters behind that check are shared by all posts.
 */
#include "usercentre/FormPost.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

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
// Same path as informationDeletion but with the last flag off, so a success leaves the stored
// texts as they are.
const FormPostRow FormPost::consentWithdrawal{"/app/delAccount.php", false, false, nullptr, nullptr, false};

namespace {

// Has to name each key used in the rows above, or a deletion would leave that text stored.
const char* const kStoredTexts[] = {"user_comment", "user_jubao_content", "user_jubao_contact"};

// How many posts touching each stored text were sent so far (main thread).
std::map<std::string, std::uint64_t>& postsTouching()
{
    static std::map<std::string, std::uint64_t> counts;
    return counts;
}

// One stored text a successful post writes, and the count of posts touching
// it at the post's own sending: a later post touching it supersedes this one.
struct StoredWrite {
    std::string key;
    std::string value;
    std::uint64_t sentAs = 0;
};

std::vector<StoredWrite> storedWrites(const FormPostRow& row, const FormTexts& texts)
{
    std::vector<StoredWrite> writes;
    if (row.commentKey) {
        writes.push_back({row.commentKey, texts.comment});
    }
    if (row.contactKey) {
        writes.push_back({row.contactKey, texts.contact});
    }
    if (row.emptiesStoredTexts) {
        for (const char* key : kStoredTexts) {
            writes.push_back({key, ""});
        }
    }
    for (StoredWrite& write : writes) {
        // Numbered at sending, not at the answer. If two posts write user_comment, they get 1 and
        // 2 and the counter stays at 2, so a late answer to the first fails 1 == 2 and writes
        // nothing.
        write.sentAs = ++postsTouching()[write.key];
    }
    return writes;
}

// A slow answer must not undo what a later post (answered or not) stands for.
void applyUnsuperseded(const std::vector<StoredWrite>& writes)
{
    KeyValueStore* store = KeyValueStore::getInstance();
    for (const StoredWrite& write : writes) {
        // Judged key by key: feedback sent after a deletion request protects user_comment, while
        // the deletion still empties the two complaint texts.
        if (postsTouching()[write.key] == write.sentAs) {
            store->setStringForKey(write.key, write.value);
        }
    }
}

}  // namespace

std::string FormPost::body(const FormPostRow& row, const FormTexts& texts)
{
    FormBody body;
    body.add("packge", CommentSence::packge);
    if (row.carriesComment) {
        body.add("comment", texts.comment);
    }
    body.add("userid", texts.userId);
    // Contact goes out only along with a comment; an empty contact still yields "contact=".
    if (row.carriesComment && row.carriesContact) {
        body.add("contact", texts.contact);
    }
    return body.text();
}

void FormPost::send(const FormPostRow& row, const FormTexts& texts, std::weak_ptr<FormPostListener> listener)
{
    std::vector<StoredWrite> writes = storedWrites(row, texts);
    const std::string data = body(row, texts);
    HttpRequest* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::POST);
    request->setUrl(Settings::getInstance()->getFormServerBaseUrl() + row.path);
    request->setRequestData(data.data(), data.size());
    // Holds only what the post itself needs: the page may be gone when the answer comes.
    request->setResponseCallback(
        [writes = std::move(writes), listener = std::move(listener)](HttpClient*, HttpResponse* response) {
            // A null response counts as not reached.
            const bool reached = response && response->isSucceed();
            if (reached) {
                // Runs before the page is told and whether or not it still exists, so leaving
                // early does not lose the stored texts.
                applyUnsuperseded(writes);
            }
            // The lock fails once the dialog is gone; while it holds, it keeps the listener alive
            // through the call.
            if (std::shared_ptr<FormPostListener> page = listener.lock()) {
                (*page)(reached);
            }
        });
    HttpClient::getInstance()->send(request);
    request->release();
}
