#include "setup/fieldwizard.h"

#include "runtime/error.h"
#include "runtime/strings.h"
#include "setup/asktablefields.h"
#include "setup/catalogtables.h"
#include "setup/wizardmessages.h"

namespace setup {

namespace {

// Errors whose cause is the answer itself: too long for its column, or a
// number out of range. Asking again can mend them.
bool isAnswerFault(const rt::RuntimeError &error)
{
    return error.number() == rt::ErrFieldTooSmall || error.number() == rt::ErrOverflow;
}

// A path, table or column name too long for the catalogue is no answer the user can change.
bool isAnswerColumn(const QString &overlongColumn)
{
    return overlongColumn != QStringLiteral("Database") &&
           overlongColumn != QStringLiteral("Field") && overlongColumn != QStringLiteral("Table");
}

// The questions from "Create Formulas?" on are asked and answered by the formula part.
bool isFormulaQuestion(FieldQuestion question)
{
    return question >= FieldQuestion::Formula && question < FieldQuestion::Done;
}

} // namespace

void AskTableFields(const db::TableDef &table, db::Recordset &indexRows, db::Database &reportDb,
                    WizardDialog &wizard, const QString &databasePath)
{
    FieldWizard(table, indexRows, reportDb, wizard, databasePath).run();
}

FieldWizard::FieldWizard(const db::TableDef &table, db::Recordset &indexRows,
                         db::Database &reportDb, WizardDialog &wizard, const QString &databasePath)
    : m_table(table), m_indexRows(indexRows), m_reportDb(reportDb), m_wizard(wizard),
      m_databasePath(databasePath)
{
}

void FieldWizard::run()
{
    WizardPosition at{FieldQuestion::Table};
    while (at.question != FieldQuestion::Done) {
        AnsweredQuestion step;
        step.at = at;
        step.before = m_working;
        try {
            const Reply reply = ask(at);
            if (reply.answer == AnswerBack && at.question != FieldQuestion::Table) {
                // A target past the end asks the same question again.
                if (const std::size_t target = backTarget(at); target < m_steps.size())
                    at = goBack(target);
                continue;
            }
            step.answer = reply.answer;
            m_overlongColumn.clear();
            const WizardPosition next = answer(at, reply, step);
            m_steps.push_back(step);
            at = next;
        } catch (const ReservedIdError &e) {
            showReservedId(place(at), e.id());
            return;
        } catch (const rt::RuntimeError &e) {
            if (!isAnswerFault(e) || !isAnswerColumn(m_overlongColumn)) {
                showStepEnded(place(at), errorDescription(e));
                return;
            }
            // Nothing of this answer was kept: ask the same question again, or
            // the description when no mask could make the row fit.
            showAnswerRejected(place(at), m_overlongColumn, e);
            m_working = step.before;
            if (m_overlongColumn == QStringLiteral("Text") && !descriptionLeavesRoom(at) &&
                !redoDescription(at))
                return;
        }
    }
}

bool FieldWizard::descriptionLeavesRoom(const WizardPosition &at) const
{
    const int room = reportIndexTableDef().field(QStringLiteral("Text"))->size;
    const QString &description = m_working.description;
    // The shortest "Text" each row kind can have: a date row needs a mask of
    // one character at least, a text-date row may take an empty one.
    switch (at.question) {
    case FieldQuestion::DateMask:
        return rt::Trim(description).size() + 4 <= room;
    case FieldQuestion::TextDateMask:
        return description.size() + 2 <= room;
    case FieldQuestion::TextMask:
    case FieldQuestion::NumberMask:
        return description.size() <= room;
    default:
        return true;
    }
}

bool FieldWizard::redoDescription(WizardPosition &at)
{
    const std::size_t target = lastStepOf(at.field, FieldQuestion::Description);
    if (target >= m_steps.size())
        return true;
    try {
        at = goBack(target);
        return true;
    } catch (const rt::RuntimeError &e) {
        showStepEnded(place(at), errorDescription(e));
        return false;
    }
}

FieldWizard::Reply FieldWizard::ask(const WizardPosition &at)
{
    return isFormulaQuestion(at.question) ? askFormulaFields(at) : askTableFields(at);
}

FieldWizard::Reply FieldWizard::put(std::int16_t layout, const QString &label,
                                    const QString &explanation, const QString *response,
                                    std::int16_t preset)
{
    m_wizard.setButtonType(layout);
    m_wizard.setTextLabel(label);
    m_wizard.setExplaination(explanation);
    if (response)
        m_wizard.setTextResponse(*response);
    if (preset >= 0)
        m_wizard.setButtonResponse(preset);
    if (m_wizard.showModal() == ShowResult::Closed) {
        // A text question goes on with the answer in its box; a yes/no question with its preset.
        return {layout == LayoutYesNo ? preset : std::int16_t(AnswerNext), true};
    }
    return {m_wizard.ButtonResponse(), false};
}

WizardPosition FieldWizard::answer(const WizardPosition &at, const Reply &reply,
                                   AnsweredQuestion &step)
{
    return isFormulaQuestion(at.question) ? answerFormulaFields(at, reply, step)
                                          : answerTableFields(at, reply, step);
}

std::size_t FieldWizard::backTarget(const WizardPosition &at) const
{
    const std::size_t previous = m_steps.empty() ? 0 : m_steps.size() - 1;
    switch (at.question) {
    case FieldQuestion::Include:
        return at.field == 0 ? previous : backFromInclude(at.field - 1);
    case FieldQuestion::TextMask: {
        // Also when the date question came in between.
        const std::size_t description = lastStepOf(at.field, FieldQuestion::Description);
        return description < m_steps.size() ? description : previous;
    }
    case FieldQuestion::Formula:
        // A yes/no field answered raw: its row would be written again unchanged,
        // with the same number, so the question is simply asked again.
        if (!m_steps.empty() && m_steps.back().at.question == FieldQuestion::Description &&
            fieldAt(at.field).type == db::dbBoolean)
            return m_steps.size();
        return previous;
    default:
        return previous;
    }
}

std::size_t FieldWizard::lastStepOf(int field, FieldQuestion question) const
{
    for (std::size_t i = m_steps.size(); i-- > 0;)
        if (m_steps[i].at.question == question && m_steps[i].at.field == field)
            return i;
    return m_steps.size();
}

std::size_t FieldWizard::backFromInclude(int previousField) const
{
    const std::size_t include = lastStepOf(previousField, FieldQuestion::Include);
    const std::size_t raw = lastStepOf(previousField, FieldQuestion::Raw);
    const std::size_t formula = lastStepOf(previousField, FieldQuestion::Formula);
    const std::size_t lastDescription =
        lastStepOf(previousField, FieldQuestion::FormulaDescription);
    const std::size_t lastType = lastStepOf(previousField, FieldQuestion::FormulaType);
    const std::size_t none = m_steps.size();
    if (include == none)
        return m_steps.empty() ? 0 : m_steps.size() - 1;
    if (m_steps[include].answer != AnswerYes)
        return include;
    if (formula != none && m_steps[formula].answer != AnswerYes)
        return formula;
    // Asking the raw question again asks the formulas again too, so their rows go.
    if (raw != none && m_steps[raw].answer != AnswerYes)
        return raw;
    if (lastDescription != none)
        return lastDescription;
    // Formulas were wanted but none was made: the formula type question that ended them.
    return lastType != none ? lastType : m_steps.size() - 1;
}

WizardPosition FieldWizard::goBack(std::size_t target)
{
    while (m_steps.size() > target) {
        AnsweredQuestion &last = m_steps.back();
        while (!last.rows.empty()) {
            deleteIndexRow(m_reportDb, last.rows.back());
            last.rows.pop_back();
        }
        if (m_steps.size() - 1 == target)
            break;
        m_steps.pop_back();
    }
    const AnsweredQuestion revisited = m_steps.back();
    m_steps.pop_back();
    m_working = revisited.before;
    return revisited.at;
}

WizardPosition FieldWizard::nextField(int field) const
{
    if (field + 1 < m_table.fields.size())
        return {FieldQuestion::Include, field + 1};
    return {FieldQuestion::Done};
}

void FieldWizard::write(const IndexRow &row, const Reply &reply, AnsweredQuestion &step)
{
    // A closed question answers nothing, so it writes nothing.
    if (reply.closed)
        return;
    try {
        step.rows.push_back(writeIndexRow(m_reportDb, m_indexRows, m_databasePath, row));
    } catch (const rt::RuntimeError &e) {
        if (e.number() == rt::ErrFieldTooSmall)
            m_overlongColumn = overlongIndexColumn(m_databasePath, row);
        throw;
    }
}

IndexRow FieldWizard::plainRow(int field) const
{
    IndexRow row;
    row.field = fieldAt(field).name;
    row.table = m_table.name;
    return row;
}

bool FieldWizard::isTextLike(int field) const
{
    const int type = fieldAt(field).type;
    return type == db::dbText || type == db::dbMemo;
}

QString FieldWizard::place(const WizardPosition &at) const
{
    if (at.question == FieldQuestion::Table || at.field >= m_table.fields.size())
        return fieldPlace(m_table.name, QString());
    return fieldPlace(m_table.name, fieldAt(at.field).name);
}

} // namespace setup
