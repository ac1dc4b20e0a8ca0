#pragma once
// The questions of one table as a state machine: each answered question is
// kept with the working values it was asked with and the IDs of the rows its
// answer wrote, so that going back removes exactly what the questions asked
// again had written.
#include "db/database.h"
#include "db/recordset.h"
#include "db/tabledef.h"
#include "setup/indexrows.h"
#include "setup/wizarddialog.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace setup {

enum class FieldQuestion {
    Table,
    Include,
    Raw,
    Description,
    DateMask,
    Date,
    MaskCount,
    TextDateMask,
    TextMask,
    NumberMask,
    // From here to Done: the formula questions, kept together in this order.
    Formula,
    FormulaType,
    Position,
    Length,
    FormulaMask,
    Alias,
    FormulaDescription,
    Done,
};

struct WizardPosition {
    FieldQuestion question = FieldQuestion::Table;
    int field = 0; // 0-based position in the table's columns
    int k = 0;     // mask number of the date and text date mask questions
};

// The answers a question can build on; kept from one formula and one field to the next.
struct FieldWorking {
    QString description;
    QString mask;
    std::int16_t n = 0; // masks of a text date field
    std::int16_t j = 0; // formula number
    std::int16_t functionCode = 0;
    QString parameter1, parameter2, parameter3;
    std::int16_t formulaLength = 0;
    QString alias;
};

struct AnsweredQuestion {
    WizardPosition at;
    FieldWorking before;
    std::int16_t answer = 0; // the answer acted on (a close counts as the preset)
    std::vector<std::int32_t> rows;
};

class FieldWizard {
public:
    FieldWizard(const db::TableDef &table, db::Recordset &indexRows, db::Database &reportDb,
                WizardDialog &wizard, const QString &databasePath);
    void run();

private:
    // What the dialog answered, with a close turned into the answer the
    // question goes on with, so that it never counts as "<< Back".
    struct Reply {
        std::int16_t answer = 0;
        bool closed = false;
    };

    Reply ask(const WizardPosition &at);
    Reply askTableFields(const WizardPosition &at);
    Reply askFormulaFields(const WizardPosition &at);
    Reply put(std::int16_t layout, const QString &label, const QString &explanation,
              const QString *response, std::int16_t preset);

    WizardPosition answer(const WizardPosition &at, const Reply &reply, AnsweredQuestion &step);
    WizardPosition answerTableFields(const WizardPosition &at, const Reply &reply,
                                     AnsweredQuestion &step);
    WizardPosition answerFormulaFields(const WizardPosition &at, const Reply &reply,
                                       AnsweredQuestion &step);

    std::size_t backTarget(const WizardPosition &at) const;
    std::size_t backFromInclude(int previousField) const;
    // The last answered question of that kind about the field; m_steps.size() when none.
    std::size_t lastStepOf(int field, FieldQuestion question) const;
    WizardPosition goBack(std::size_t target);
    // After a row whose "Text" did not fit: whether a shorter answer to this
    // mask question could still make it fit beside the description.
    bool descriptionLeavesRoom(const WizardPosition &at) const;
    // Goes back to the field's description question; false when that failed
    // and the table's questions end.
    bool redoDescription(WizardPosition &at);

    WizardPosition nextField(int field) const;
    WizardPosition roadAfterDescription(const WizardPosition &at, const Reply &reply,
                                        AnsweredQuestion &step);
    WizardPosition maskOrAlias(const WizardPosition &at);
    void write(const IndexRow &row, const Reply &reply, AnsweredQuestion &step);
    IndexRow plainRow(int field) const;
    IndexRow formulaRow(int field) const;

    const db::FieldDef &fieldAt(int field) const { return m_table.fields[field]; }
    bool isTextLike(int field) const;
    QString place(const WizardPosition &at) const;

    const db::TableDef &m_table;
    db::Recordset &m_indexRows;
    db::Database &m_reportDb;
    WizardDialog &m_wizard;
    QString m_databasePath;

    FieldWorking m_working;
    std::vector<AnsweredQuestion> m_steps;
    QString m_overlongColumn; // of the last write that did not fit
};

} // namespace setup
