#pragma once
// The question dialog of the set-up wizard as the wizard steps see it: a set
// of properties that keep their values from one question to the next, and a
// modal show that returns once the dialog has hidden itself. The form and a
// scripted stand-in for tests both implement it.
#include <QString>
#include <cstdint>

namespace setup {

// ButtonResponse codes. 2 is never produced.
enum WizardAnswer : std::int16_t {
    AnswerYes = 0,
    AnswerNo = 1,
    AnswerNext = 3,
    AnswerBack = 4,
};

// ButtonType layouts.
enum WizardLayout : std::int16_t {
    LayoutText = 0,
    LayoutYesNo = 1,
    LayoutTwoTables = 2,
    LayoutTextFormula = 3,
    LayoutAggregateFormula = 4,
};

// How a modal show ended: by one of the dialog's buttons, or by the window's
// close box, which answers nothing (the properties keep what they held).
enum class ShowResult { Answered, Closed };

class WizardDialog {
public:
    virtual ~WizardDialog() = default;

    virtual QString Field1() const = 0;
    virtual void setField1(const QString &value) = 0;
    virtual QString Field2() const = 0;
    virtual void setField2(const QString &value) = 0;
    // In the two-table layout these fill the lists with the table's columns
    // (errors of the database go to the caller); in the formula layouts Table1
    // fills the formula list and Table2 empties the second list.
    virtual QString Table1() const = 0;
    virtual void setTable1(const QString &value) = 0;
    virtual QString Table2() const = 0;
    virtual void setTable2(const QString &value) = 0;
    virtual QString TextLabel() const = 0;
    virtual void setTextLabel(const QString &value) = 0;
    virtual QString Explaination() const = 0;
    virtual void setExplaination(const QString &value) = 0;
    virtual QString TextResponse() const = 0;
    virtual void setTextResponse(const QString &value) = 0;
    virtual std::int16_t ButtonType() const = 0;
    virtual void setButtonType(std::int16_t value) = 0;
    virtual std::int16_t ButtonResponse() const = 0;
    virtual void setButtonResponse(std::int16_t value) = 0;

    virtual void hideDialog() = 0;
    virtual ShowResult showModal() = 0;
};

} // namespace setup
