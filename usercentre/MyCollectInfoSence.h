#pragma once
// The collected-information list: four rows (user id, package identifier,
// last feedback, last complaint) saying what each item is for, whether it is
// held now and its value when it is. The stored texts are read once, when
// the page is built; nothing is written. The back control and the back key
// always click and lead to the personal page.

#include <string>

#include "usercentre/UserCentreLayer.h"

namespace platform::ui {
class ListView;
}

class MyCollectInfoSence : public UserCentreLayer {
public:
    // A new scene holding a new list; null when it cannot be built.
    static platform::Scene* createScene();
    // A new list; null when its set-up fails.
    static MyCollectInfoSence* create();
    // Builds the page; false when the layer fails.
    bool init() override;
    // Click (always) and the personal page through a 1 s horizontal flip.
    void keyback() override;

    // Replaces, in place, every `from` in `text` by `to`, searching on behind
    // each inserted `to`; an empty `from` leaves the text unchanged.
    static void string_replace(std::string& text, const std::string& from, const std::string& to);

    // The list's item and scroll events; neither does anything.
    void selectedItemEvent(platform::Ref* sender, int type);
    void selectedItemEventScrollView(platform::Ref* sender, int type);

    // The list of the four rows, for tests.
    platform::ui::ListView* listView() const { return m_list; }

private:
    void addRow(int row, bool held, const std::string& value);

    platform::ui::ListView* m_list = nullptr;
};
