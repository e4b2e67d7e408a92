/*
 * Supplies the settings that turn the shared FormPageSence into a feedback form with one prefilled
 * box; building, sending and leaving all run in the base class from this profile.
 */
#include "usercentre/AccountUpdateSence.h"

#include "platform/base/Ref.h"
#include "usercentre/XinXiGengZhengSence.h"
#include "shell/SenceScene.h"

namespace {

// contentFillKey makes init() start the box from the stored text, and the heading comes from the
// UI texts rather than from a picture.
const FormPageProfile kProfile{
    .background = "comment_update_bg.png",
    .headingKey = "update_acount_btn_yjfk",
    .titleY = 65,
    .boxScale = 0.7f,
    .contentY = 48.5f,
    .contentPlaceholderKey = "please_input",
    .placeholderFontSize = 30,
    .contentFillKey = "user_comment",
    .okPicture = "comment_update_btn_ok.png",
    .buttonsY = 10,
    .dialogPanel = "comment_update_dialog_bg.png",
    .post = &FormPost::feedbackCorrection,
    .backTarget = &XinXiGengZhengSence::createScene,
};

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
