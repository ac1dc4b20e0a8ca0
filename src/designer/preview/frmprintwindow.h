#pragma once
// The screen preview: the Rich Text file a report run wrote for the screen,
// shown read-only, with one toolbar button that prints its text.
#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <memory>

class QAction;
class QTextEdit;
class QTimer;
class QToolBar;

namespace gui {
class RichTextLoader;
}

namespace designer {

class frmPrintWindow : public QDialog {
    Q_OBJECT
public:
    // Loads the window (Form_Load) on `fileName`, or, when it is empty, on the
    // preview file of the program folder (previewFileName()).
    explicit frmPrintWindow(QWidget *parent = nullptr, const QString &fileName = QString());
    ~frmPrintWindow() override;

    QToolBar *Toolbar1;
    QTextEdit *Text1;
    QList<QPixmap> ImageList1; // the toolbar's images, 16 x 16

    QString fileName() const;
    void setFileName(const QString &fileName);
    QAction *printButton() const { return m_print; }
    // Whether part of the file is still to be read into the box.
    bool isReading() const { return m_loader != nullptr; }

    // The file a run for the screen writes: "DISPLY<n>.RTF" in the program folder.
    static QString previewFileName();

    // Creates the window over owner, shows it modally and deletes it once it
    // is closed.
    static void ShowPrintWindow(QWidget *owner = nullptr, const QString &fileName = QString());

public slots:
    void Form_Load();
    void Form_Activate();
    void Toolbar1_ButtonClick();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void startReading(const QByteArray &bytes);
    void readMore();
    void readToEnd();
    void finishReading();
    void stopReading();
    void tellFailure(const QString &error);

    QAction *m_print = nullptr;
    QString m_fileName;
    QByteArray m_shownBytes; // the file as the box shows it, after a clean read
    bool m_shown = false;
    QString m_lastFailure; // told once, not again at each activation after it
    bool m_activating = false;
    std::unique_ptr<gui::RichTextLoader> m_loader; // while the file is being read
    QTimer *m_reading = nullptr;                   // reads the next piece
};

} // namespace designer
