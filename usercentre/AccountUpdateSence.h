#pragma once
// The feedback-correction page: the last feedback sent, ready to be corrected and sent again; every
// way out leads to the correction chooser.

#include <string>

#include "usercentre/FormPageSence.h"

namespace platform {
class Scene;
}

class AccountUpdateSence : public FormPageSence {
public:
    // A new scene holding a new page; null when the page cannot be built.
    static platform::Scene* createScene();
    // A new page; null when its set-up fails.
    static AccountUpdateSence* create();
    // For create(); use that.
    AccountUpdateSence();
};
