/*
 * Builds the complaint counterpart of AccountUpdateSence in the same way, from a profile passed to
 * FormPageSence, with its own texts and request.
 */
#include "usercentre/AccountUpdateTsjbSence.h"

#include "platform/base/Ref.h"
#include "usercentre/XinXiGengZhengSence.h"
#include "shell/SenceScene.h"

namespace {

// Unlike the feedback profile, this one names a second entry, user_jubao_contact, where the other
// has null; the order must follow FormPageProfile's fields.
const FormPageProfile kProfile{
    "comment_update_bg.png", nullptr, "update_acount_btn_tsjb", 60, nullptr, 0, false, 0.7f, 44,
    "tousujubao_hit_content", 25, true, 33.5f, "user_jubao_content", "user_jubao_contact",
    "comment_update_btn_ok.png", 10, "comment_update_dialog_bg.png", &FormPost::complaintCorrection,
    &XinXiGengZhengSence::createScene};

}  // namespace

platform::Scene* AccountUpdateTsjbSence::createScene()
{
    return SenceScene::holding(create());
}

AccountUpdateTsjbSence* AccountUpdateTsjbSence::create()
{
    return platform::createWithInit<AccountUpdateTsjbSence>();
}

AccountUpdateTsjbSence::AccountUpdateTsjbSence() : FormPageSence(kProfile) {}
