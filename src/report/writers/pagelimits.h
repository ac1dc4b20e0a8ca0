#pragma once
// The line counts at which the outputs that count their lines start a page.
namespace report {

constexpr int RichTextPageLines = 50; // a Rich Text row past this many lines starts a page
constexpr int PageCheckLines = 57;    // the page check acts from one more than this
constexpr int TextPageLastLine = 59;  // text pages are 60 lines long

} // namespace report
