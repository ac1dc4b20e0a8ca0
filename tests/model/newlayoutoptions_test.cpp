/*
 * Fills a record with values unlike the defaults, resets it and compares the result with a fresh
 * record, so a member left over from the old layout shows up as a difference.
 */
#include "model/newlayoutoptions.h"

#include <gtest/gtest.h>

namespace {

TEST(NewLayoutOptions, DefaultsAllButTheKeptMembers)
{
    model::ReportOptionsRecord o;
    o.PageBreakPrimary = 1;
    o.SpacesAfterPrimary = 2;
    o.CharsToChangePrimary = 3;
    o.PageBreakSecondary = 2;
    o.SpacesAfterSecondary = 4;
    o.CharsToChangeSecondary = 5;
    o.OutputKind = model::OutputRichTextFile;
    o.JoinKind = 2;
    o.DatabaseCount = 4;
    for (int i = 0; i < 8; ++i)
        o.DatabasePath[i] = QStringLiteral("db%1").arg(i);
    o.PageOrientation = 0;
    o.PaperSize = 5;
    o.IsLabelReport = true;
    o.LabelGeometry = {4, 1, 2, 10, 0.125f, 0.25f, 0.5f, -0.5f};
    o.CourierOnScreen = true;

    model::ReportOptionsRecord expected;
    expected.DatabaseCount = 1;
    expected.PageOrientation = 1;
    expected.PaperSize = 1;
    // The paths survive except entry 1, which becomes the folder passed in joined directly to
    // "sample.mdb"; the folder therefore has to end in a slash.
    expected.DatabasePath = o.DatabasePath;
    expected.DatabasePath[1] = QStringLiteral("/prog/sample.mdb");
    expected.LabelGeometry = o.LabelGeometry;
    expected.CourierOnScreen = true;

    model::resetLayoutOptions(o, QStringLiteral("/prog/"));
    EXPECT_EQ(o, expected);
}

} // namespace
