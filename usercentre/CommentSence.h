#pragma once
// The feedback page: one free text sent to the form server as feedback; every way out leads to the
// personal page.

#include <string>

#include "usercentre/FormPageSence.h"

namespace platform {
class Scene;
}

class CommentSence : public FormPageSence {
public:
    // The package identifier "com.orvek.qumfen": the first field of every form
    // post, part of the parental-verification setting's address and a row of
    // the collected-information list. Fixed for the life of the process.
    static const std::string packge;

    // A new scene holding a new page; null when the page cannot be built.
    static platform::Scene* createScene();
    // A new page; null when its set-up fails.
    static CommentSence* create();
    // For create(); use that.
    CommentSence();
};
