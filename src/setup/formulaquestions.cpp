// The formula questions of a field: whether formulas are wanted, then for
// each formula its type, parameters or mask, alias and description.
#include "runtime/value.h"
#include "setup/fieldwizard.h"
#include "setup/maskdisplaylength.h"
#include "setup/wizardanswers.h"
#include "setup/wizardlists.h"

namespace setup {

namespace {

// The function code of a formula type entry, 0 when it is none of them.
std::int16_t functionCodeOf(const QString &choice)
{
    // Entry 0 of both lists is NoFormula, so the searches start at 1 and a text formula's position
    // is its code: Mid$ is 1, Right$ 2, Left$ 3.
    const QStringList text = textFormulaTypes();
    const QStringList aggregate = aggregateFormulaTypes();
    for (int i = 1; i < text.size(); ++i)
        if (choice == text[i])
            return std::int16_t(i);
    // The aggregate codes go on where the text codes stop. With four text entries, "Sum(Field)"
    // gets 4 - 1 + 1 = 4 and "stDevP(Field)" gets 4 - 1 + 5 = 8. A new text entry would therefore
    // shift every aggregate code.
    for (int i = 1; i < aggregate.size(); ++i)
        if (choice == aggregate[i])
            return std::int16_t(text.size() - 1 + i);
    return 0;
}

const QString PositionLabel =
    QStringLiteral("Position Parameter in Mid$(Field, Position, Length):");
const QString PositionExplanation = QStringLiteral(
    "You must enter what the value for certain parameters is going to be.  Enter a numeric value "
    "for the 'Position' Parameter in the formula 'Mid$(Field, Position, Length)'.");

} // namespace

// Puts the one question that at.question names and hands back the reply. What was typed or chosen
// stays in m_wizard, where answerFormulaFields picks it up, so the two switches must cover the
// same questions.
FieldWizard::Reply FieldWizard::askFormulaFields(const WizardPosition &at)
{
    const QString name = fieldAt(at.field).name;
    switch (at.question) {
    case FieldQuestion::Formula:
        return put(LayoutYesNo,
                   QStringLiteral("Create Formulas for '") + name + QStringLiteral("'?"),
                   QStringLiteral("Do you want to create any formulas for the field '") + name +
                       QStringLiteral(" ' on reports or queries."),
                   nullptr, AnswerYes);
    case FieldQuestion::FormulaType: {
        // The layout is set before Table1, because the layout decides what Table1 means: in a
        // formula layout it fills the formula list, in the two-table layout it would be taken as
        // the name of a table.
        m_wizard.setButtonType(isTextLike(at.field) ? LayoutTextFormula : LayoutAggregateFormula);
        m_wizard.setExplaination(QStringLiteral("Select the type of formula you want to use."));
        m_wizard.setTable1(QStringLiteral("Formula Type"));
        // The -1 matches no WizardAnswer code, so it cannot pass for AnswerNext in
        // answerFormulaFields.
        if (m_wizard.showModal() == ShowResult::Closed)
            return {-1, true}; // no choice made: the formulas end
        return {m_wizard.ButtonResponse(), false};
    }
    case FieldQuestion::Position:
        return put(LayoutText, PositionLabel, PositionExplanation, &name, -1);
    case FieldQuestion::Length:
        return put(LayoutText, QStringLiteral("Length Parameter in Mid$(Field, Position, Length):"),
                   QStringLiteral("You must enter what the value for certain parameters is going "
                                  "to be.  Enter a numeric value for the 'Length' Parameter in the "
                                  "formula 'Mid$(Field, Position, Length)'."),
                   &name, -1);
    case FieldQuestion::FormulaMask: {
        const int type = fieldAt(at.field).type;
        // Text-like fields do not come here, since maskOrAlias sends them straight to the alias. A
        // date is offered "mm/dd/yyyy", a dbDouble "###,###,##0.00".
        const QString shown =
            type == db::dbDate ? QStringLiteral("mm/dd/yyyy") : numberMaskDefault(type);
        return put(LayoutText, QStringLiteral("Field Mask:"),
                   maskExplanation(m_working.description), &shown, -1);
    }
    case FieldQuestion::Alias:
        return put(LayoutText, QStringLiteral("Formula Alias:"),
                   QStringLiteral("When using formulas you must create a unique alias that the "
                                  "system uses to distinguish the result of the formula from "
                                  "other data.  Enter the unique alias that you want to use."),
                   &name, -1);
    case FieldQuestion::FormulaDescription:
        return put(LayoutText, QStringLiteral("Field Description:"),
                   QStringLiteral("What description would you give the field '") + name +
                       QStringLiteral("' so that the end user best understands what the data is "
                                      "that they are seeing."),
                   &name, -1);
    default:
        return {};
    }
}

// Stores the answer in m_working and returns the next question. One formula runs from its type
// through position and length (text formulas) or the mask (fields that are not text-like) to alias
// and description. The description writes the row and leads back to the type question, so the loop
// runs until that question gets something other than Next with a real choice.
WizardPosition FieldWizard::answerFormulaFields(const WizardPosition &at, const Reply &reply,
                                                AnsweredQuestion &step)
{
    const QString typed = m_wizard.TextResponse();
    FieldWorking &w = m_working;
    switch (at.question) {
    case FieldQuestion::Formula:
        if (reply.answer != AnswerYes)
            return nextField(at.field);
        // The count j starts at 1 for each field and goes up after each written formula.
        w.j = 1;
        return {FieldQuestion::FormulaType, at.field};
    case FieldQuestion::FormulaType: {
        if (reply.answer != AnswerNext)
            return nextField(at.field);
        const QString choice = m_wizard.Field1();
        if (choice.isEmpty() || choice == NoFormula)
            return nextField(at.field);
        // A choice that is none of the eight keeps the previous formula's code and parameters.
        if (const std::int16_t code = functionCodeOf(choice); code != 0) {
            w.functionCode = code;
            // The text formulas need at least one number from the user, so their parameters are
            // set by the following questions.
            if (code == 1 || code == 2 || code == 3)
                return {FieldQuestion::Position, at.field};
            // Aggregates take no parameters, so the texts of an earlier formula are blanked. The
            // formulaLength needs no reset here, as the aggregate layout goes to fields whose mask
            // question sets it.
            w.parameter1 = w.parameter2 = w.parameter3 = QStringLiteral(" ");
        }
        return maskOrAlias(at);
    }
    case FieldQuestion::Position:
        w.parameter1 = typed;
        // Mid$ needs a second number, and that one gives the width. For Right$ and Left$ this
        // answer is the width itself: "5" is kept as text in parameter1 and makes formulaLength 5.
        if (w.functionCode == 1)
            return {FieldQuestion::Length, at.field};
        w.formulaLength = leadingNumber(w.parameter1);
        w.parameter2 = w.parameter3 = QStringLiteral(" ");
        return maskOrAlias(at);
    case FieldQuestion::Length:
        w.parameter2 = typed;
        // The width of a Mid$ result is its length, not its position: position "3" and length "4"
        // give formulaLength 4. The text is stored before it is converted, so after an overflow
        // error a new answer simply replaces it.
        w.formulaLength = leadingNumber(w.parameter2);
        w.parameter3 = QStringLiteral(" ");
        return maskOrAlias(at);
    case FieldQuestion::FormulaMask:
        w.mask = typed;
        // The width follows from the mask alone: "mm/dd/yyyy" holds none of the counted tokens and
        // gives 10.
        w.formulaLength = MaskDisplayLength(w.mask);
        return {FieldQuestion::Alias, at.field};
    case FieldQuestion::Alias:
        w.alias = typed;
        return {FieldQuestion::FormulaDescription, at.field};
    case FieldQuestion::FormulaDescription:
        w.description = typed;
        // The description has to be stored first, because formulaRow reads it from m_working.
        // Nothing is cleared afterwards, so the next formula starts from these values.
        write(formulaRow(at.field), reply, step);
        w.j = rt::toInteger16(w.j + 1);
        return {FieldQuestion::FormulaType, at.field};
    default:
        return {FieldQuestion::Done};
    }
}

// Decides who sets the width. A text-like field keeps the formulaLength taken from its parameters
// and gets a blank mask; other fields go on to the mask question, which sets both.
WizardPosition FieldWizard::maskOrAlias(const WizardPosition &at)
{
    if (isTextLike(at.field)) {
        m_working.mask = QStringLiteral(" ");
        return {FieldQuestion::Alias, at.field};
    }
    return {FieldQuestion::FormulaMask, at.field};
}

// Starts from the field's plain row and replaces what a formula changes; columns not assigned
// here, such as the table and field names, stay as plainRow set them.
IndexRow FieldWizard::formulaRow(int field) const
{
    const FieldWorking &w = m_working;
    const int type = fieldAt(field).type;
    IndexRow row = plainRow(field);
    row.text = w.description;
    row.defaultLength = w.formulaLength;
    row.mask = w.mask;
    // Numeric is decided by exclusion, so a type other than text, memo and date counts as a
    // number.
    row.numeric = type != db::dbText && type != db::dbMemo && type != db::dbDate;
    row.formulaFlag = true;
    row.aliasName = w.alias;
    row.functionCode = w.functionCode;
    // Each parameter is stored with a blank in front: "3" becomes " 3" and an unused one becomes
    // two blanks. The extra character counts towards the column's size.
    row.parameter1 = QStringLiteral(" ") + w.parameter1;
    row.parameter2 = QStringLiteral(" ") + w.parameter2;
    row.parameter3 = QStringLiteral(" ") + w.parameter3;
    return row;
}

} // namespace setup
