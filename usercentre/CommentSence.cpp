/*
 * Sets up FormPageSence as the plain feedback form, shown with the user id, and holds the package
 * identifier as a shared string.
 */
#include "usercentre/CommentSence.h"

#include "platform/base/Ref.h"
#include "usercentre/MySence.h"
#include "shell/PackageIdentifier.h"
#include "shell/SenceScene.h"

namespace {

// No fill key is named, so the content box starts empty.
const FormPageProfile kProfile{
    .background = "comment_bg.png",
    .titlePicture = "comment_title.png",
    .titleY = 73,
    .showsUserId = true,
    .boxScale = 0.8f,
    .contentY = 55,
    .contentPlaceholderKey = "please_input",
    .placeholderFontSize = 30,
    .okPicture = "comment_btn_commit.png",
    .buttonsY = 37,
    .dialogPanel = "comment_dialog_bg.png",
    .post = &FormPost::feedback,
    .backTarget = &MySence::createScene,
};

}  // namespace

// Built during static initialisation, so another file's static initialiser must not count on it
// being ready.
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
