#include "setup/fieldwizard.h"

#include "runtime/error.h"
#include "setup/asktablefields.h"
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
            // Nothing of this answer was kept: ask the same question again.
            showAnswerRejected(place(at), m_overlongColumn, e);
            m_working = step.before;
        }
    }
}

FieldWizard::Reply FieldWizard::ask(const WizardPosition &at)
{
    switch (at.question) {
    case FieldQuestion::Formula:
    case FieldQuestion::FormulaType:
    case FieldQuestion::Position:
    case FieldQuestion::Length:
    case FieldQuestion::FormulaMask:
    case FieldQuestion::Alias:
    case FieldQuestion::FormulaDescription:
        return askFormulaFields(at);
    default:
        return askTableFields(at);
    }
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
    switch (at.question) {
    case FieldQuestion::Formula:
    case FieldQuestion::FormulaType:
    case FieldQuestion::Position:
    case FieldQuestion::Length:
    case FieldQuestion::FormulaMask:
    case FieldQuestion::Alias:
    case FieldQuestion::FormulaDescription:
        return answerFormulaFields(at, reply, step);
    default:
        return answerTableFields(at, reply, step);
    }
}

std::size_t FieldWizard::backTarget(const WizardPosition &at) const
{
    const std::size_t previous = m_steps.empty() ? 0 : m_steps.size() - 1;
    switch (at.question) {
    case FieldQuestion::Include:
        return at.field == 0 ? previous : backFromInclude(at.field - 1);
    case FieldQuestion::TextMask:
        // Also when the date question came in between.
        for (std::size_t i = m_steps.size(); i-- > 0;)
            if (m_steps[i].at.question == FieldQuestion::Description &&
                m_steps[i].at.field == at.field)
                return i;
        return previous;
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

std::size_t FieldWizard::backFromInclude(int previousField) const
{
    std::size_t include = m_steps.size(), raw = m_steps.size(), formula = m_steps.size();
    std::size_t lastDescription = m_steps.size(), lastType = m_steps.size();
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        const AnsweredQuestion &s = m_steps[i];
        if (s.at.field != previousField || s.at.question == FieldQuestion::Table)
            continue;
        switch (s.at.question) {
        case FieldQuestion::Include:
            include = i;
            break;
        case FieldQuestion::Raw:
            raw = i;
            break;
        case FieldQuestion::Formula:
            formula = i;
            break;
        case FieldQuestion::FormulaDescription:
            lastDescription = i;
            break;
        case FieldQuestion::FormulaType:
            lastType = i;
            break;
        default:
            break;
        }
    }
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
