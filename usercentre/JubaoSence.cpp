#include "usercentre/JubaoSence.h"

#include "platform/base/Ref.h"
#include "shell/MenuSence.h"
#include "shell/SenceScene.h"

namespace {

const FormPageProfile kProfile{
    .background = "comment_bg.png",
    .titlePicture = "c_jubao_title.png",
    .titleY = 76,
    .explanationKey = "tousujubao_tip",
    .explanationY = 56,
    .boxScale = 0.8f,
    .contentY = 46,
    .contentPlaceholderKey = "tousujubao_hit_content",
    .placeholderFontSize = 25,
    .hasContact = true,
    .contactY = 37,
    .okPicture = "c_jubao_btn_commit.png",
    .buttonsY = 25,
    .dialogPanel = "c_jubao_dialog_bg.png",
    .post = &FormPost::complaint,
    .backTarget = &MenuSence::createScene,
};

}  // namespace

platform::Scene* JubaoSence::createScene()
{
    return SenceScene::holding(create());
}

JubaoSence* JubaoSence::create()
{
    return platform::createWithInit<JubaoSence>();
}

JubaoSence::JubaoSence() : FormPageSence(kProfile) {}
