/*
 * Supplies one profile row and the factories for the feedback page; layout, typing rules and
 * posting all run in FormPageSence, which reads that row.
 */
#include "usercentre/CommentSence.h"

#include "platform/base/Ref.h"
#include "usercentre/MySence.h"
#include "shell/PackageIdentifier.h"
#include "shell/SenceScene.h"

namespace {

// Has to outlive each page, because FormPageSence keeps a reference to it and not a copy.
const FormPageProfile kProfile{
    "comment_bg.png", "comment_title.png", nullptr, 73, nullptr, 0, true, 0.8f, 55, "please_input", 30,
    false, 0, nullptr, nullptr, "comment_btn_commit.png", 37, "comment_dialog_bg.png", &FormPost::feedback,
    &MySence::createScene};

}  // namespace

const std::string CommentSence::packge = kPackageIdentifier;

platform::Scene* CommentSence::createScene()
{
    return SenceScene::holding(create());
}

CommentSence* CommentSence::create()
{
    return platform::createWithInit<CommentSence>();
}

CommentSence::CommentSence() : FormPageSence(kProfile) {}
