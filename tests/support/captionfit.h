#pragma once
// Whether the captions of a window show whole: the text of every label,
// button, check box, option button, group box and tab, a number in an entry
// box and the entry a drop-down list shows, measured in the control's font against the room its
// style gives the text; and that no other control lies over a label's text, nor the edge of what
// holds it. A window is checked with every page of its tab controls shown in turn, so that controls
// on hidden pages are measured too.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <set>

namespace testsupport {

// The text as shown: a single "&" marks a mnemonic and is not drawn.
inline QString shownText(const QString &caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

// The control's name, or its kind when it has none.
inline QString controlName(const QWidget &control)
{
    return control.objectName().isEmpty() ? QString::fromLatin1(control.metaObject()->className())
                                          : control.objectName();
}

// "name: "text" needs N pixels, has M" for a caption that does not fit.
inline QString misfit(const QWidget &control, const QString &text, int needed, int room,
                      const char *what = "pixels across")
{
    return QStringLiteral("%1: \"%2\" needs %3 %4, has %5")
        .arg(controlName(control), text)
        .arg(needed)
        .arg(QString::fromLatin1(what))
        .arg(room);
}

inline void checkLabel(const QLabel &label, std::set<QString> &out)
{
    if (label.text().isEmpty() || label.textFormat() == Qt::RichText)
        return;
    // A label marks a mnemonic only for the control it names.
    const QString text = label.buddy() ? shownText(label.text()) : label.text();
    const QFontMetrics metrics(label.font());
    QRect room = label.contentsRect();
    room.adjust(label.margin(), label.margin(), -label.margin(), -label.margin());
    if (label.wordWrap()) {
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")))) {
            if (metrics.horizontalAdvance(word) > room.width())
                out.insert(misfit(label, word, metrics.horizontalAdvance(word), room.width()));
        }
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                                  int(label.alignment()) | Qt::TextWordWrap, text);
        if (needed.height() > room.height())
            out.insert(misfit(label, text, needed.height(), room.height(), "pixels down"));
        return;
    }
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines)
        if (metrics.horizontalAdvance(line) > room.width())
            out.insert(misfit(label, line, metrics.horizontalAdvance(line), room.width()));
    if (metrics.height() * lines.size() > room.height() + 1)
        out.insert(misfit(label, text, metrics.height() * int(lines.size()), room.height(),
                          "pixels down"));
}

inline void checkButton(const QAbstractButton &button, std::set<QString> &out)
{
    if (button.text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(&button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton *>(&button))
        return; // tool buttons show icons
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    const QString text = shownText(button.text());
    const int needed = QFontMetrics(button.font()).horizontalAdvance(text);
    if (needed > room.width())
        out.insert(misfit(button, text, needed, room.width()));
}

inline void checkGroupBox(const QGroupBox &box, std::set<QString> &out)
{
    if (box.title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const QRect room =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    const QString text = shownText(box.title());
    const int needed = QFontMetrics(box.font()).horizontalAdvance(text);
    if (needed > room.width() || room.right() > box.rect().right())
        out.insert(misfit(box, text, needed, std::min(room.width(), box.width() - room.left())));
}

inline void checkTabs(const QTabBar &bar, std::set<QString> &out)
{
    const int padding = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
    for (int i = 0; i < bar.count(); ++i) {
        const QString text = shownText(bar.tabText(i));
        const int needed = QFontMetrics(bar.font()).horizontalAdvance(text);
        const int room = std::min(bar.tabRect(i).right(), bar.width() - 1) -
                         std::max(bar.tabRect(i).left(), 0) + 1 - padding;
        if (needed > room)
            out.insert(misfit(bar, text, needed, room));
    }
}

// A number in an entry box shows whole; other entries may scroll.
inline void checkNumberBox(const QLineEdit &box, std::set<QString> &out)
{
    bool number = false;
    box.text().trimmed().toDouble(&number);
    if (!number)
        return;
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins margins = box.textMargins();
    const int room = contents.width() - margins.left() - margins.right() - 4; // Qt's own margin
    const int needed = QFontMetrics(box.font()).horizontalAdvance(box.text());
    if (needed > room)
        out.insert(misfit(box, box.text(), needed, room));
}

// The entry a drop-down list shows shows whole.
inline void checkListEntry(const QComboBox &list, std::set<QString> &out)
{
    if (list.currentText().isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    const QRect room = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &list);
    const int needed = QFontMetrics(list.font()).horizontalAdvance(list.currentText());
    if (needed > room.width())
        out.insert(misfit(list, list.currentText(), needed, room.width()));
}

inline void checkShownControls(const QWidget &window, std::set<QString> &out)
{
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            checkLabel(*label, out);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            checkButton(*button, out);
        else if (const auto *box = qobject_cast<const QGroupBox *>(w))
            checkGroupBox(*box, out);
        else if (const auto *bar = qobject_cast<const QTabBar *>(w))
            checkTabs(*bar, out);
        else if (const auto *entry = qobject_cast<const QLineEdit *>(w))
            checkNumberBox(*entry, out);
        else if (const auto *list = qobject_cast<const QComboBox *>(w))
            checkListEntry(*list, out);
    }
}

// Where a label draws its text, in the window's coordinates; empty for a
// label with no text.
inline QRect shownTextRect(const QLabel &label, const QWidget &window)
{
    if (label.text().isEmpty() || label.textFormat() == Qt::RichText)
        return {};
    QRect room = label.contentsRect();
    room.adjust(label.margin(), label.margin(), -label.margin(), -label.margin());
    const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QString text = label.buddy() ? shownText(label.text()) : label.text();
    const QRect drawn = QFontMetrics(label.font()).boundingRect(room, flags, text) & room;
    return {label.mapTo(&window, drawn.topLeft()), drawn.size()};
}

// The part of the window a control paints over whatever lies under it; a
// panel or group box holds other controls and is left out.
inline QRect paintedRect(const QWidget &control, const QWidget &window)
{
    if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        if (!label->text().isEmpty())
            return shownTextRect(*label, window);
        if (label->pixmap().isNull() && label->frameShape() == QFrame::NoFrame)
            return {};
    } else if (!qobject_cast<const QAbstractButton *>(&control) &&
               !qobject_cast<const QLineEdit *>(&control) &&
               !qobject_cast<const QComboBox *>(&control) &&
               !qobject_cast<const QAbstractItemView *>(&control)) {
        return {};
    }
    return {control.mapTo(&window, QPoint(0, 0)), control.size()};
}

// A label's text runs under, or over, another shown control, or past the
// edge of a panel or of the window that holds it.
inline void checkCovers(const QWidget &window, std::set<QString> &out)
{
    const QList<QWidget *> shown = [&] {
        QList<QWidget *> list;
        for (QWidget *w : window.findChildren<QWidget *>())
            if (w->isVisibleTo(&window))
                list.append(w);
        return list;
    }();
    for (const QWidget *w : shown) {
        const auto *label = qobject_cast<const QLabel *>(w);
        const QRect text = label ? shownTextRect(*label, window) : QRect();
        if (text.isEmpty())
            continue;
        for (const QWidget *other : shown) {
            if (other == w || other->isAncestorOf(w) || w->isAncestorOf(other))
                continue;
            if (paintedRect(*other, window).intersects(text))
                out.insert(QStringLiteral("%1: \"%2\" lies under %3")
                               .arg(controlName(*label), label->text(), controlName(*other)));
        }
        for (const QWidget *holder = w->parentWidget(); holder; holder = holder->parentWidget()) {
            const QRect inside(holder->mapTo(&window, QPoint(0, 0)), holder->size());
            if (!inside.contains(text))
                out.insert(QStringLiteral("%1: \"%2\" runs past the edge of %3")
                               .arg(controlName(*label), label->text(),
                                    holder == &window ? QStringLiteral("the window")
                                                      : controlName(*holder)));
            if (holder == &window)
                break;
        }
    }
}

// Every caption of the window that does not fit, one message each.
inline QStringList clippedCaptions(QWidget &window)
{
    std::set<QString> out;
    checkShownControls(window, out);
    checkCovers(window, out);
    for (QTabWidget *tabs : window.findChildren<QTabWidget *>()) {
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            checkShownControls(window, out);
            checkCovers(window, out);
        }
        tabs->setCurrentIndex(current);
    }
    return QStringList(out.begin(), out.end());
}

} // namespace testsupport
