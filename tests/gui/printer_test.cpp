/*
 * Checks that gui::Printer gives back the orientation and paper size codes it is set to and
 * refuses unknown ones. A refused value raises error 380 and leaves the previous setting in force.
 */
#include "gui/printer.h"
#include "runtime/error.h"

#include <gtest/gtest.h>

#include "support/error_number.h"

namespace {

using testsupport::errorOf;

TEST(Printer, StartsPortraitAndTakesBothOrientations)
{
    gui::Printer printer;
    EXPECT_EQ(printer.Orientation(), gui::vbPRORPortrait);
    printer.setOrientation(gui::vbPRORLandscape);
    EXPECT_EQ(printer.Orientation(), gui::vbPRORLandscape);
    printer.setOrientation(gui::vbPRORPortrait);
    EXPECT_EQ(printer.Orientation(), gui::vbPRORPortrait);
    // The orientation is read again after each bad code to show that the refused value was not
    // stored.
    for (int bad : {0, 3, -1}) {
        EXPECT_EQ(errorOf([&] { printer.setOrientation(bad); }), 380) << bad;
        EXPECT_EQ(printer.Orientation(), gui::vbPRORPortrait);
    }
}

TEST(Printer, PaperSizeCodesRoundTrip)
{
    gui::Printer printer;
    // Letter, Legal, Statement, Executive, A4, Envelope #10, German Legal Fanfold.
    for (int code : {1, 5, 6, 7, 9, 20, 41}) {
        printer.setPaperSize(code);
        EXPECT_EQ(printer.PaperSize(), code);
    }
    // The page size survives a change of orientation.
    printer.setPaperSize(5);
    printer.setOrientation(gui::vbPRORLandscape);
    EXPECT_EQ(printer.PaperSize(), 5);
}

TEST(Printer, UnknownPaperCodesAreRefused)
{
    gui::Printer printer;
    // Sets a known size first, so that the checks in the loop have something to compare with.
    printer.setPaperSize(1);
    for (int bad : {0, -3, 9999}) {
        EXPECT_EQ(errorOf([&] { printer.setPaperSize(bad); }), 380) << bad;
        EXPECT_EQ(printer.PaperSize(), 1);
    }
}

} // namespace
