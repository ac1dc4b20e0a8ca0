#pragma once
// What the label styles dialog does, without its widgets: the boxes' texts,
// which editing buttons are enabled, and each button's work on the stored
// styles. The dialog copies its boxes in before a button's work and shows
// the result after it.
#include "settings/labelrow.h"
#include "settings/labelstyles.h"

#include <QString>
#include <functional>

namespace settings {

class LabelMaintenance {
public:
    enum class State { Opened, Editing, Saved };

    // Opens the styles of the report database; a failure is told to the user
    // and leaves nothing open.
    bool load(const QString &databasePath);
    void unload();

    void activate();
    void next();
    void previous();
    void add();
    void update();
    void save();
    void remove();

    LabelBoxes boxes; // what the nine boxes and the paper combo show

    State state() const { return m_state; }
    bool addEnabled() const { return m_state != State::Editing; }
    bool updateEnabled() const { return m_state != State::Editing; }
    bool deleteEnabled() const { return m_state != State::Editing; }
    bool saveEnabled() const { return m_state != State::Saved; }
    // The box that refused the last Save, or -1.
    int refusedBox() const { return m_refusedBox; }

    LabelStyles &styles() { return m_styles; }

private:
    void showCurrent();
    void startNewStyle();
    // Runs a step against the database; a failure is told to the user.
    bool guarded(const QString &what, const std::function<void()> &step);

    LabelStyles m_styles;
    State m_state = State::Opened;
    bool m_rewriteOnSave = false; // "Update" was pressed: Save changes the shown row
    int m_refusedBox = -1;
};

// Texts of the dialog's messages.
extern const QString kMustAddLabel;            // at opening on an empty table
extern const QString kMustAddLabelAfterDelete; // after the last row went

} // namespace settings
