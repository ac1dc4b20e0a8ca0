// The table question and the questions about a field itself, up to the
// question whether formulas are wanted.
#include "runtime/strings.h"
#include "runtime/value.h"
#include "setup/fieldwizard.h"
#include "setup/maskdisplaylength.h"
#include "setup/wizardanswers.h"

namespace setup {

namespace {
// A memo has no defined size: it is shown as wide as the widest text the
// catalogue itself keeps, so its field box is never zero wide.
constexpr std::int16_t memoDisplayWidth = 50;

// The width for rows whose mask does not set it: a text column of size 30 gives 30, a memo gives
// the constant.
std::int16_t textDisplayWidth(const db::FieldDef &field)
{
    return field.type == db::dbMemo ? memoDisplayWidth : rt::toInteger16(field.size);
}

const QString FieldMaskLabel = QStringLiteral("Field Mask:");

// k counts from 1. Any number outside 1 to 4 gives an empty string, which leaves the box blank
// when it is passed on as the default.
QString dateMaskDefault(int k)
{
    switch (k) {
    case 1:
        return QStringLiteral("mm/dd/yyyy");
    case 2:
        return QStringLiteral("mm/dd");
    case 3:
        return QStringLiteral("mmmm dd, yyyy");
    case 4:
        return QStringLiteral("yyyy/mm/dd");
    default:
        return QString();
    }
}

} // namespace

// Shows the question and returns the reply; working values and rows are left to answerTableFields.
// The last argument of put is the preset button, which is also the answer when a yes/no question
// is closed. Text questions pass -1 for no preset, and closing them goes on with the text in the
// box.
FieldWizard::Reply FieldWizard::askTableFields(const WizardPosition &at)
{
    const QString table = m_table.name;
    // The table question is asked even for a table without columns, so fieldAt must not be called
    // for it.
    const QString name = at.question == FieldQuestion::Table ? QString() : fieldAt(at.field).name;
    switch (at.question) {
    case FieldQuestion::Table:
        m_wizard.hideDialog();
        return put(LayoutYesNo, QStringLiteral("Include Table '") + table + QStringLiteral("'?"),
                   QStringLiteral("Do you want the table '") + table +
                       QStringLiteral("' to be included on the report?"),
                   nullptr, AnswerYes);
    case FieldQuestion::Include:
        return put(LayoutYesNo, QStringLiteral("Include Field '") + name + QStringLiteral("'?"),
                   QStringLiteral("Do you want the Field '") + name +
                       QStringLiteral("' in the table '") + table +
                       QStringLiteral("' to be included on the report?"),
                   nullptr, AnswerYes);
    case FieldQuestion::Raw:
        return put(LayoutYesNo,
                   QStringLiteral("Include Data as is without performing any "
                                  "calculation/alteration to the data."),
                   QStringLiteral("Do you want the field '") + name +
                       QStringLiteral(" ' on the report in it's raw format in the database.  If "
                                      "you respond 'No', you will still have the opportunity to "
                                      "have formula fields involving the field."),
                   nullptr, AnswerYes);
    // The column name is offered as the description, so it is what stands if the user changes
    // nothing.
    case FieldQuestion::Description:
        return put(LayoutText, QStringLiteral("Field Description:"),
                   QStringLiteral("What description would you give the field '") + name +
                       QStringLiteral("' so that the end user best understands what the data is "
                                      "that they are seeing."),
                   &name, -1);
    // The default goes into the box before put is called, because the explanation quotes it: for
    // the second mask it shows "(mm/dd)" after the description. put then gets no response text, so
    // it leaves the box as it is.
    case FieldQuestion::DateMask: {
        m_wizard.setButtonType(LayoutText);
        m_wizard.setTextLabel(FieldMaskLabel);
        m_wizard.setTextResponse(dateMaskDefault(at.k));
        const QString shown = m_wizard.TextResponse();
        return put(LayoutText, FieldMaskLabel,
                   QStringLiteral("What mask do you want to use when printing the data on the "
                                  "report for the '") +
                       m_working.description + QStringLiteral("(") + shown +
                       QStringLiteral(") '?  You have up to 4 masks for Date fields.  If you "
                                      "don't want to use all 4 masks, leave the mask blank."),
                   nullptr, -1);
    }
    // Preset to No, so closing the question treats the column as plain text and goes on to its
    // text mask.
    case FieldQuestion::Date:
        return put(LayoutYesNo, QStringLiteral("Is '") + name + QStringLiteral("' a date?"),
                   QStringLiteral("Is field & '") + name + QStringLiteral("' really a date?"),
                   nullptr, AnswerNo);
    // The offered 4 matches the number of defaults dateMaskDefault has for the questions that
    // follow.
    case FieldQuestion::MaskCount: {
        const QString four = QStringLiteral("4");
        return put(LayoutText, QStringLiteral("# of masks:"),
                   QStringLiteral("How many different masks do you want to be able to have for ") +
                       m_working.description +
                       QStringLiteral(" when querying and building reports?  If this is a text "
                                      "field and you don't want any mask you should still enter "
                                      "one otherwise the field won't appear in the query builder "
                                      "or the marlowick."),
                   &four, -1);
    }
    case FieldQuestion::TextDateMask: {
        // From the fifth mask on the box keeps the previous answer.
        const QString shown = dateMaskDefault(at.k);
        return put(LayoutText, FieldMaskLabel, maskExplanation(m_working.description),
                   at.k <= 4 ? &shown : nullptr, -1);
    }
    // A pointer to an empty string clears the box; a null pointer would leave the previous answer
    // standing in it.
    case FieldQuestion::TextMask: {
        const QString empty;
        return put(LayoutText, FieldMaskLabel, maskExplanation(m_working.description), &empty, -1);
    }
    case FieldQuestion::NumberMask: {
        const QString shown = numberMaskDefault(fieldAt(at.field).type);
        return put(LayoutText, FieldMaskLabel, maskExplanation(m_working.description), &shown, -1);
    }
    // None of the questions sent here ends up in this branch: ask passes the formula questions
    // elsewhere, and run stops at Done.
    default:
        return {};
    }
}

// Stores the answer in m_working, writes the row it calls for and returns the next position. Apart
// from the table question, "<< Back" never arrives here, since run handles it first. If write
// throws, run either ends the table or puts m_working back to its state before the question, so
// values may be changed before the row is written.
WizardPosition FieldWizard::answerTableFields(const WizardPosition &at, const Reply &reply,
                                              AnsweredQuestion &step)
{
    const std::int16_t a = reply.answer;
    const QString typed = m_wizard.TextResponse();
    switch (at.question) {
    case FieldQuestion::Table:
        // "<< Back" has nowhere to go here and counts as Yes.
        if (a == AnswerNo || m_table.fields.isEmpty())
            return {FieldQuestion::Done};
        // Column 0 exists here, because a table without columns has already ended above.
        return {FieldQuestion::Include, 0};
    // Anything but Yes drops the column altogether: its formula questions are passed over as well.
    case FieldQuestion::Include:
        return a == AnswerYes ? WizardPosition{FieldQuestion::Raw, at.field} : nextField(at.field);
    // No skips the description and the masks, but the formula questions still follow.
    case FieldQuestion::Raw:
        return {a == AnswerYes ? FieldQuestion::Description : FieldQuestion::Formula, at.field};
    case FieldQuestion::Description:
        m_working.description = typed;
        return roadAfterDescription(at, reply, step);
    // A blank mask writes no row, yet the series goes on, so the user can leave the second blank
    // and still fill in the third.
    case FieldQuestion::DateMask: {
        m_working.mask = typed;
        if (!typed.isEmpty()) {
            IndexRow row = plainRow(at.field);
            // "Order date" with the mask "mm/dd" becomes "Order date (mm/dd)". The added space and
            // brackets take three characters, which descriptionLeavesRoom counts along with one
            // for the mask, so the two must be changed together.
            row.text = rt::Trim(m_working.description) + QStringLiteral(" (") + rt::Trim(typed) +
                       QStringLiteral(")");
            row.defaultLength = MaskDisplayLength(typed);
            row.mask = typed;
            write(row, reply, step);
        }
        return at.k < 4 ? WizardPosition{FieldQuestion::DateMask, at.field, at.k + 1}
                        : WizardPosition{FieldQuestion::Formula, at.field};
    }
    case FieldQuestion::Date:
        if (a == AnswerNo)
            return {FieldQuestion::TextMask, at.field};
        return {FieldQuestion::MaskCount, at.field};
    // The count is kept in m_working because each text date question compares its k with it. With
    // 3 the masks 1, 2 and 3 are asked; zero or less goes straight to the formulas and writes no
    // row.
    case FieldQuestion::MaskCount:
        m_working.n = leadingNumber(typed);
        if (m_working.n <= 0)
            return {FieldQuestion::Formula, at.field};
        return {FieldQuestion::TextDateMask, at.field, 1};
    // Unlike a date column, a blank mask writes a row here too, with a text such as "Shipped()".
    // The description is not trimmed and the brackets add two characters, the same sum
    // descriptionLeavesRoom uses for this question.
    case FieldQuestion::TextDateMask: {
        m_working.mask = typed;
        IndexRow row = plainRow(at.field);
        row.text =
            m_working.description + QStringLiteral("(") + rt::Trim(typed) + QStringLiteral(")");
        row.defaultLength = MaskDisplayLength(typed);
        row.mask = typed;
        row.isTextDate = true;
        write(row, reply, step);
        return at.k < m_working.n ? WizardPosition{FieldQuestion::TextDateMask, at.field, at.k + 1}
                                  : WizardPosition{FieldQuestion::Formula, at.field};
    }
    case FieldQuestion::TextMask: {
        // The leading space is part of the stored mask, so a blank answer is kept as a single
        // space and not as an empty mask.
        m_working.mask = QStringLiteral(" ") + typed;
        IndexRow row = plainRow(at.field);
        row.text = m_working.description;
        // The width comes from the column and not from the mask, which may be blank here.
        row.defaultLength = textDisplayWidth(fieldAt(at.field));
        row.mask = m_working.mask;
        write(row, reply, step);
        return {FieldQuestion::Formula, at.field};
    }
    case FieldQuestion::NumberMask: {
        m_working.mask = typed;
        IndexRow row = plainRow(at.field);
        row.text = m_working.description;
        // For a number the mask sets the width, whatever the column's own size is.
        row.defaultLength = MaskDisplayLength(typed);
        row.mask = typed;
        row.numeric = true;
        write(row, reply, step);
        return {FieldQuestion::Formula, at.field};
    }
    default:
        return {FieldQuestion::Done};
    }
}

// Picks the next question by column type. A type without a case of its own is treated as a number,
// so a new type holding text needs its own case here.
WizardPosition FieldWizard::roadAfterDescription(const WizardPosition &at, const Reply &reply,
                                                 AnsweredQuestion &step)
{
    const db::FieldDef &field = fieldAt(at.field);
    switch (field.type) {
    case db::dbDate:
        // Mask numbers start at 1, as dateMaskDefault expects; the default k of 0 would give a
        // blank first mask.
        return {FieldQuestion::DateMask, at.field, 1};
    case db::dbText:
        // A size of 14 still brings the date question; from 15 on the column goes straight to the
        // text mask.
        return {field.size <= 14 ? FieldQuestion::Date : FieldQuestion::TextMask, at.field};
    case db::dbMemo:
        // A memo holds text of any length: it goes as a long text column, not as a number.
        return {FieldQuestion::TextMask, at.field};
    // No mask is asked for a yes/no column, so its row is written with the answer to the
    // description. The row's ID is therefore kept with that step, and going back to the
    // description deletes it. If the description was closed, write adds no row.
    case db::dbBoolean: {
        IndexRow row = plainRow(at.field);
        row.text = m_working.description;
        row.defaultLength = 5;
        row.mask = QStringLiteral(" ");
        write(row, reply, step);
        return {FieldQuestion::Formula, at.field};
    }
    default:
        return {FieldQuestion::NumberMask, at.field};
    }
}

} // namespace setup
