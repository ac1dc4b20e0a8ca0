/*
 * Turns one control word into a change of character or paragraph properties. applyCharacterWord
 * changes the record it is given at once, while paragraphEdit hands back a function that the
 * caller can run on several ParaProps. A word of neither kind gives false or an empty function, so
 * a caller can try one and then the other. A tab type word only leaves its choice in nextTabType
 * for the next stop to use, so the order of these words counts.
 */
#include "gui/richtext/richtextproperties.h"

namespace gui::richtext {

bool applyCharacterWord(CharProps &chars, Word word, bool hasParameter, int parameter)
{
    // A bare \b and \b1 turn bold on, \b0 turns it off; italic and underline go the same way.
    const bool on = !hasParameter || parameter != 0;
    switch (word) {
    case Word::Plain:
        chars = CharProps{};
        return true;
    case Word::Font:
        chars.font = parameter;
        return true;
    case Word::FontSize:
        chars.halfPoints = parameter > 0 ? parameter : DefaultHalfPoints;
        return true;
    case Word::Fore:
        chars.fore = parameter;
        return true;
    case Word::Back:
        chars.back = parameter;
        return true;
    case Word::Bold:
        chars.bold = on;
        return true;
    case Word::Italic:
        chars.italic = on;
        return true;
    case Word::Underline:
        chars.underline = on;
        return true;
    case Word::UnderlineNone:
        chars.underline = false;
        return true;
    default:
        return false;
    }
}

namespace {

// \tx sets a stop of the type the \tq word before it gave; \tb a bar, which
// is shown as a left stop.
ParagraphEdit tabStop(double position, bool bar)
{
    // The type is read when the edit runs, from the record it runs on, so two records may get
    // different stops from one \tx.
    return [position, bar](ParaProps &p) {
        const QTextOption::TabType type = bar ? QTextOption::LeftTab : p.nextTabType;
        QTextOption::Tab tab(position, type);
        if (type == QTextOption::DelimiterTab)
            tab.delimiter = u'.';
        p.tabs.append(tab);
        // The type serves one stop: \tqr\tx1440\tx2880 gives a right stop at 96 pixels and a left
        // one at 192.
        p.nextTabType = QTextOption::LeftTab;
    };
}

ParagraphEdit nextTabType(QTextOption::TabType type)
{
    return [type](ParaProps &p) { p.nextTabType = type; };
}

ParagraphEdit alignment(Qt::Alignment alignment)
{
    return [alignment](ParaProps &p) { p.alignment = alignment; };
}

} // namespace

ParagraphEdit paragraphEdit(Word word, int parameter)
{
    switch (word) {
    case Word::Pard:
        // This also clears the tab stops, inTable, breakBefore and a tab type still waiting for
        // its stop.
        return [](ParaProps &p) { p = ParaProps{}; };
    case Word::TabStop:
    case Word::BarTab:
        return tabStop(pixelsOf(parameter), word == Word::BarTab);
    case Word::RightTab:
        return nextTabType(QTextOption::RightTab);
    case Word::CentreTab:
        return nextTabType(QTextOption::CenterTab);
    case Word::DecimalTab:
        return nextTabType(QTextOption::DelimiterTab);
    case Word::LeftIndent:
        return [parameter](ParaProps &p) { p.leftIndent = parameter; };
    case Word::RightIndent:
        return [parameter](ParaProps &p) { p.rightIndent = parameter; };
    case Word::FirstIndent:
        return [parameter](ParaProps &p) { p.firstIndent = parameter; };
    case Word::AlignLeft:
        return alignment(Qt::AlignLeft);
    case Word::AlignRight:
        return alignment(Qt::AlignRight);
    case Word::AlignCentre:
        return alignment(Qt::AlignHCenter);
    case Word::AlignJustify:
        return alignment(Qt::AlignJustify);
    case Word::InTable:
        return [](ParaProps &p) { p.inTable = true; };
    case Word::BreakBefore:
        return [](ParaProps &p) { p.breakBefore = true; };
    default:
        // Calling an empty std::function throws, so the caller has to test the result first.
        return {};
    }
}

} // namespace gui::richtext
