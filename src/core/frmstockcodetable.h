#pragma once
// The start-up form: a data-entry form over the stock table of the sample
// database, and the way into the report designer.
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QCloseEvent;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rt {
class RuntimeError;
}
namespace gui {
class DataControl;
}

namespace core {

class frmStockCodeTable : public QWidget {
    Q_OBJECT
public:
    // The sample database beside the program: "sample.mdb" in its folder.
    static QString defaultDatabasePath();
    // What "Reports" opens once this form is gone: the designer window, shown
    // modeless. Without it "Reports" just closes the form.
    static void setShowDesigner(std::function<void()> showDesigner);

    // Opens the record source at once, as the form loads; a database that
    // cannot be opened is reported through datPrimaryRS_Error. Whoever shows
    // the form for the user gives it Qt::WA_DeleteOnClose, so that closing it
    // unloads it.
    explicit frmStockCodeTable(const QString &databasePath = defaultDatabasePath(),
                               QWidget *parent = nullptr);
    ~frmStockCodeTable() override;

    gui::DataControl *datPrimaryRS;
    std::array<QLineEdit *, 5> txtFields;
    std::array<QLabel *, 5> lblLabels;
    QWidget *picButtons;
    QPushButton *cmdAdd;
    QPushButton *cmdDelete;
    QPushButton *cmdRefresh;
    QPushButton *cmdUpdate;
    QPushButton *cmdClose;
    QPushButton *frmReports;

public slots:
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdRefresh_Click();
    void cmdUpdate_Click();
    void cmdClose_Click();
    void datPrimaryRS_Error(int dataErr, int &response);
    void datPrimaryRS_Reposition();
    void datPrimaryRS_Validate(int &action, int &save);
    void frmReports_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Unload();
    void buildControls();
    QGridLayout *buildFieldRows();
    void buildButtonBar();
    void connectEvents();
    // "Data error event hit err:" and the error's own text, else its number's.
    void showDataError(int number, const QString &errorText);
    template <typename Operation> void recordOperation(Operation operation);
};

} // namespace core
