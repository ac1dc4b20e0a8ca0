#pragma once
// What the formatting words do to the character and paragraph properties.
// Only the properties change here; when the change takes effect in the
// document is the reader's business.
#include "gui/richtext/richtextstate.h"
#include "gui/richtext/richtextwords.h"

#include <functional>

namespace gui::richtext {

// Sets what a character word (\b, \fs, \plain, ...) says in chars; false,
// with chars unchanged, for any other word.
bool applyCharacterWord(CharProps &chars, Word word, bool hasParameter, int parameter);

using ParagraphEdit = std::function<void(ParaProps &)>;

// What a paragraph word (\pard, \tx, \li, \qc, \intbl, ...) does to a
// paragraph's properties; empty for any other word. The reader applies it to
// both the paragraph in hand and the group's own properties.
ParagraphEdit paragraphEdit(Word word, int parameter);

} // namespace gui::richtext
