/*
 * Supplies the complaint page as one constant profile handed to the shared form page; the profile
 * picks the complaint post and makes the main menu the scene that follows, while creation runs
 * through the common two-step helper.
 */
#include "usercentre/JubaoSence.h"

#include "platform/base/Ref.h"
#include "shell/MenuSence.h"
#include "shell/SenceScene.h"

namespace {

const FormPageProfile kProfile{
    "comment_bg.png", "c_jubao_title.png", nullptr, 76, "tousujubao_tip", 56, false, 0.8f, 46,
    "tousujubao_hit_content", 25, true, 37, nullptr, nullptr, "c_jubao_btn_commit.png", 25,
    "c_jubao_dialog_bg.png", &FormPost::complaint, &MenuSence::createScene};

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
