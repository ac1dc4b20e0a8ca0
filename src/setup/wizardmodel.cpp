/*
 * Turns assignments to the dialog's properties into the contents of its controls, and button
 * presses into answers. What a table assignment does depends on m_buttonType, so setButtonType has
 * to come before setTable1 and setTable2. Setters that alter the controls end with
 * controlsChanged, through which a form follows the model, and each press ends with
 * hideAfterAnswer.
 */
#include "setup/wizardmodel.h"

#include "model/globals.h"
#include "setup/wizardlists.h"

namespace setup {

void WizardModel::setTable1(const QString &value)
{
    switch (m_buttonType) {
    case LayoutTwoTables: {
        // The list is read before anything changes, so a failure leaves the old one.
        const QStringList columns = tableColumnNames(columnSource(), value);
        m_table1 = value;
        m_controls.list1Caption = value;
        m_controls.list1 = columns;
        break;
    }
    // The two formula layouts ignore the value and leave m_table1 as it was; the assignment merely
    // fills the list.
    case LayoutTextFormula:
        m_controls.list1Caption = FormulaTypeCaption;
        m_controls.list1 = textFormulaTypes();
        break;
    case LayoutAggregateFormula:
        m_controls.list1Caption = FormulaTypeCaption;
        m_controls.list1 = aggregateFormulaTypes();
        break;
    default:
        return;
    }
    // The old choice belonged to the previous list; left standing, pressNext would copy it into
    // Field1.
    m_controls.list1Text.clear();
    controlsChanged();
}

void WizardModel::setTable2(const QString &value)
{
    if (m_buttonType == LayoutTwoTables) {
        const QStringList columns = tableColumnNames(columnSource(), value);
        m_table2 = value;
        m_controls.list2Caption = value;
        m_controls.list2 = columns;
    } else if (m_buttonType == LayoutTextFormula) {
        // Here the second list is emptied, while its caption and m_table2 stay.
        m_controls.list2.clear();
    } else {
        return;
    }
    m_controls.list2Text.clear();
    controlsChanged();
}

void WizardModel::setTextLabel(const QString &value)
{
    m_textLabel = value;
    m_controls.textLabelCaption = value;
    controlsChanged();
}

void WizardModel::setExplaination(const QString &value)
{
    m_explaination = value;
    m_controls.explainationCaption = value;
    controlsChanged();
}

void WizardModel::setTextResponse(const QString &value)
{
    m_textResponse = value;
    m_controls.responseText = value;
    controlsChanged();
}

void WizardModel::setButtonType(std::int16_t value)
{
    m_buttonType = value;
    // A value outside the five layouts is kept but leaves the controls as they are.
    if (value >= LayoutText && value <= LayoutAggregateFormula) {
        // After a value outside the range, m_buttonType and this layout differ; yesNoShown and
        // nextEnabled go by this one.
        m_controls.layout = value;
        controlsChanged();
    }
}

void WizardModel::setButtonResponse(std::int16_t value)
{
    m_buttonResponse = value;
    if (isShown() && (value == AnswerYes || value == AnswerNo))
        focusAnswer(value);
}

bool WizardModel::yesNoShown() const
{
    return m_controls.layout == LayoutYesNo;
}

bool WizardModel::nextEnabled() const
{
    // Before a layout is applied it is -1, so Next is enabled and Yes and No are not shown.
    return m_controls.layout != LayoutYesNo;
}

void WizardModel::pressYes()
{
    setButtonResponse(AnswerYes);
    hideAfterAnswer();
}

void WizardModel::pressNo()
{
    setButtonResponse(AnswerNo);
    hideAfterAnswer();
}

void WizardModel::pressBack()
{
    setButtonResponse(AnswerBack);
    hideAfterAnswer();
}

void WizardModel::pressNext()
{
    // All three copies are made whatever the layout.
    setTextResponse(m_controls.responseText);
    setField1(m_controls.list1Text);
    setField2(m_controls.list2Text);
    setButtonResponse(AnswerNext);
    hideAfterAnswer();
}

QString WizardModel::columnSource() const
{
    return model::CurrentLayout.ReportOptions.DatabasePath[1];
}

} // namespace setup
