#pragma once
// The printer object, as far as the designer needs it so far: whether a
// printer is installed, its orientation and its Windows paper code. Without
// an installed printer it keeps these settings for a PDF target, so they can
// always be read and set.
#include <QString>
#include <memory>

class QPrinter;

namespace gui {

enum PrinterOrientation : int {
    vbPRORPortrait = 1,
    vbPRORLandscape = 2,
};

class Printer {
public:
    Printer();
    ~Printer();

    // Whether the system has a printer to print on.
    static bool exists();
    QString DeviceName() const;

    int Orientation() const; // 1 portrait, 2 landscape
    // Error 380 for any value but 1 and 2.
    void setOrientation(int orientation);

    // The Windows paper code of the page size; 0 for a size without one.
    int PaperSize() const;
    // Error 380 for a code the page sizes do not know.
    void setPaperSize(int code);

    QPrinter &device();

private:
    std::unique_ptr<QPrinter> m_device;
};

// The program's one printer.
Printer &printer();

} // namespace gui
