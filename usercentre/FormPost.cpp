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

const FormPostRow FormPost::feedback{
    .path = "/app/addComment.php", .carriesComment = true, .commentKey = "user_comment"};
const FormPostRow FormPost::complaint{.path = "/app/addJubao.php",
                                      .carriesComment = true,
                                      .carriesContact = true,
                                      .commentKey = "user_jubao_content",
                                      .contactKey = "user_jubao_contact"};
const FormPostRow FormPost::feedbackCorrection{
    .path = "/app/accountUpdate.php", .carriesComment = true, .commentKey = "user_comment"};
const FormPostRow FormPost::complaintCorrection{.path = "/app/accountUpdateTsjb.php",
                                                .carriesComment = true,
                                                .carriesContact = true,
                                                .commentKey = "user_jubao_content",
                                                .contactKey = "user_jubao_contact"};
const FormPostRow FormPost::informationDeletion{.path = "/app/delAccount.php", .emptiesStoredTexts = true};
const FormPostRow FormPost::consentWithdrawal{.path = "/app/delAccount.php"};

namespace {

// Has to name each key used in the rows above, or a deletion would leave that text stored.
const char* const kStoredTexts[] = {"user_comment", "user_jubao_content", "user_jubao_contact"};

// Posts are numbered in the order they are sent (main thread).
std::uint64_t nextPostNumber()
{
    static std::uint64_t sent = 0;
    return ++sent;
}

// For each stored text, the number of the newest post touching it that the
// form server took; the stored text is always that post's.
std::map<std::string, std::uint64_t>& newestTaken()
{
    static std::map<std::string, std::uint64_t> taken;
    return taken;
}

// One stored text a successful post writes.
struct StoredWrite {
    std::string key;
    std::string value;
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
    return writes;
}

// The server now holds what post `number` sent, unless it has already taken a
// post sent after it: a slow answer never undoes a later post the server
// took, and a later post that failed does not keep an earlier one out.
void applyTaken(std::uint64_t number, const std::vector<StoredWrite>& writes)
{
    KeyValueStore* store = KeyValueStore::getInstance();
    for (const StoredWrite& write : writes) {
        std::uint64_t& taken = newestTaken()[write.key];
        if (number > taken) {
            taken = number;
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
    const std::uint64_t number = nextPostNumber();
    std::vector<StoredWrite> writes = storedWrites(row, texts);
    const std::string data = body(row, texts);
    HttpRequest* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::POST);
    request->setUrl(Settings::getInstance()->getFormServerBaseUrl() + row.path);
    request->setRequestData(data.data(), data.size());
    // Holds only what the post itself needs: the page may be gone when the answer comes.
    request->setResponseCallback(
        [number, writes = std::move(writes), listener = std::move(listener)](HttpClient*, HttpResponse* response) {
            const bool reached = response && response->isSucceed();
            if (reached) {
                applyTaken(number, writes);
            }
            if (std::shared_ptr<FormPostListener> page = listener.lock()) {
                (*page)(reached);
            }
        });
    HttpClient::getInstance()->send(request);
    request->release();
}
