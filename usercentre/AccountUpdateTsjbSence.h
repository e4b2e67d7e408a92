#pragma once
// The complaint-correction page: the last complaint sent, ready to be corrected, and its contact
// carried along unchanged in the hidden contact box; every way out leads to the correction chooser.

#include <string>

#include "usercentre/FormPageSence.h"

namespace platform {
class Scene;
}

class AccountUpdateTsjbSence : public FormPageSence {
public:
    // A new scene holding a new page; null when the page cannot be built.
    static platform::Scene* createScene();
    // A new page; null when its set-up fails.
    static AccountUpdateTsjbSence* create();
    // For create(); use that.
    AccountUpdateTsjbSence();
};
