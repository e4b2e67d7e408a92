#pragma once
// The complaint page, opened from the main menu: a complaint text (and the hidden contact box, sent
// empty) posted to the form server; every way out leads to the main menu.

#include <string>

#include "usercentre/FormPageSence.h"

namespace platform {
class Scene;
}

class JubaoSence : public FormPageSence {
public:
    // A new scene holding a new page; null when the page cannot be built.
    static platform::Scene* createScene();
    // A new page; null when its set-up fails.
    static JubaoSence* create();
    // For create(); use that.
    JubaoSence();
};
