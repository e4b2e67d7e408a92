/*
 * Configures FormPageSence as a complaint form with two boxes, both prefilled from stored texts;
 * the base class does the building, sending and leaving.
 */
#include "usercentre/AccountUpdateTsjbSence.h"

#include "platform/base/Ref.h"
#include "usercentre/XinXiGengZhengSence.h"
#include "shell/SenceScene.h"

namespace {

// hasContact builds the second box, which init() fills from contactFillKey and then leaves hidden,
// so the stored contact is posted along with the visible text.
const FormPageProfile kProfile{
    .background = "comment_update_bg.png",
    .headingKey = "update_acount_btn_tsjb",
    .titleY = 60,
    .boxScale = 0.7f,
    .contentY = 44,
    .contentPlaceholderKey = "tousujubao_hit_content",
    .placeholderFontSize = 25,
    .hasContact = true,
    .contactY = 33.5f,
    .contentFillKey = "user_jubao_content",
    .contactFillKey = "user_jubao_contact",
    .okPicture = "comment_update_btn_ok.png",
    .buttonsY = 10,
    .dialogPanel = "comment_update_dialog_bg.png",
    .post = &FormPost::complaintCorrection,
    .backTarget = &XinXiGengZhengSence::createScene,
};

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
