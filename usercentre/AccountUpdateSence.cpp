/*
 * Defines a form page by data alone: the constructor hands FormPageSence a profile of pictures,
 * text names, request and destination, and the class adds only its creation.
 */
#include "usercentre/AccountUpdateSence.h"

#include "platform/base/Ref.h"
#include "usercentre/XinXiGengZhengSence.h"
#include "shell/SenceScene.h"

namespace {

// Entries are matched by position, so their order must follow FormPageProfile's fields.
const FormPageProfile kProfile{
    "comment_update_bg.png", nullptr, "update_acount_btn_yjfk", 65, nullptr, 0, false, 0.7f, 48.5f, "please_input",
    30, false, 0, "user_comment", nullptr, "comment_update_btn_ok.png", 10, "comment_update_dialog_bg.png",
    &FormPost::feedbackCorrection, &XinXiGengZhengSence::createScene};

}  // namespace

platform::Scene* AccountUpdateSence::createScene()
{
    return SenceScene::holding(create());
}

AccountUpdateSence* AccountUpdateSence::create()
{
    return platform::createWithInit<AccountUpdateSence>();
}

AccountUpdateSence::AccountUpdateSence() : FormPageSence(kProfile) {}
