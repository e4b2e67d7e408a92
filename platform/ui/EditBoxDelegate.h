#pragma once
// What an edit box tells its owner while the user edits it. Text set by code
// raises none of these.

#include <string>

namespace platform::ui {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    // The box took the focus for typing.
    virtual void editBoxEditingDidBegin(EditBox*) {}
    // The user changed the text (after each insertion or deletion).
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    // The return key was pressed.
    virtual void editBoxReturn(EditBox*) = 0;
    // The box lost the focus.
    virtual void editBoxEditingDidEnd(EditBox*) {}
};

}  // namespace platform::ui
