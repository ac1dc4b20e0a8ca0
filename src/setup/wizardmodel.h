#pragma once
// The wizard dialog's properties and the state of its answer controls, kept
// apart from any widget so that the form and the scripted stand-in behave
// alike: what each property's assignment does to the controls, and what each
// button copies back.
#include "setup/wizarddialog.h"

#include <QStringList>

namespace setup {

// The controls' state as the properties left it.
struct WizardControls {
    QString textLabelCaption;
    QString explainationCaption;
    QString responseText; // the answer box
    QString list1Caption;
    QString list2Caption;
    QStringList list1;
    QStringList list2;
    QString list1Text; // the entry chosen, empty after filling
    QString list2Text;
    int layout = -1; // the layout last applied; -1 as designed
};

class WizardModel : public WizardDialog {
public:
    QString Field1() const override { return m_field1; }
    void setField1(const QString &value) override { m_field1 = value; }
    QString Field2() const override { return m_field2; }
    void setField2(const QString &value) override { m_field2 = value; }
    QString Table1() const override { return m_table1; }
    void setTable1(const QString &value) override;
    QString Table2() const override { return m_table2; }
    void setTable2(const QString &value) override;
    QString TextLabel() const override { return m_textLabel; }
    void setTextLabel(const QString &value) override;
    QString Explaination() const override { return m_explaination; }
    void setExplaination(const QString &value) override;
    QString TextResponse() const override { return m_textResponse; }
    void setTextResponse(const QString &value) override;
    std::int16_t ButtonType() const override { return m_buttonType; }
    void setButtonType(std::int16_t value) override;
    std::int16_t ButtonResponse() const override { return m_buttonResponse; }
    void setButtonResponse(std::int16_t value) override;

    const WizardControls &controls() const { return m_controls; }

    // Which buttons can answer in the layout applied last.
    bool yesNoShown() const;
    bool nextEnabled() const;

protected:
    // The buttons' effects; each ends with hiding the dialog.
    void pressYes();
    void pressNo();
    void pressBack();
    void pressNext();

    WizardControls &mutableControls() { return m_controls; }
    // The database whose tables the two-table layout lists.
    virtual QString columnSource() const;

    // Hooks for a form to follow the model.
    virtual void controlsChanged() {}
    virtual bool isShown() const { return false; }
    virtual void focusAnswer(std::int16_t /*answer*/) {}
    virtual void hideAfterAnswer() {}

private:
    QString m_field1, m_field2, m_table1, m_table2, m_textLabel, m_explaination, m_textResponse;
    std::int16_t m_buttonType = 0;
    std::int16_t m_buttonResponse = 0;
    WizardControls m_controls;
};

} // namespace setup
