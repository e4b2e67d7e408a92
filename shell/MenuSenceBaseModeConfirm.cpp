// The main menu's base-mode notice, shown at start in base mode: keep base
// mode, or review the policies in the first consent dialog.

#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "shell/MenuSence.h"

using namespace platform;

namespace {

// The notice's panel is narrower than the other dialogs': its text box is
// kept inside it, centred on it.
const Size kBaseModeBox{760, 200};

}  // namespace

void MenuSence::buildBaseModeConfirm()
{
    TextureCache* cache = TextureCache::getInstance();
    const int z = MenuDialog::kZ;
    std::vector<Node*>& base = baseModeConfirm.nodes;
    addDialogBackdrop(baseModeConfirm, 49.5f, 40, 0.85f, 0.18f, "baseModePanel");
    addLabel(base, "basemode_content", 38, MenuDialog::kTextColour, 49.5f, 40, z, kBaseModeBox)
        ->setName("baseModeText");
    baseUseBtn = addSprite(base, cache->addImage("yszc_base_use.png"), 30, 35, 0.6f, 0.6f, z);
    baseShowPolicyBtn = addSprite(base, cache->addImage("yszc_base_showprivce.png"), 70, 35, 0.6f, 0.6f, z);
    hideBaseModeConfirm();
}

void MenuSence::showBaseModeConfirm()
{
    baseModeConfirm.setShown(true);
}

void MenuSence::hideBaseModeConfirm()
{
    baseModeConfirm.setShown(false);
}

void MenuSence::touchBaseModeConfirm(const Vec2& p)
{
    if (hit(baseUseBtn, p, true)) {
        playClick();
        hideBaseModeConfirm();
    } else if (hit(baseShowPolicyBtn, p, true)) {
        playClick();
        hideBaseModeConfirm();
        showFirstStartYszcAndYhxy();
    }
}
