#pragma once
// The wizard dialog's two pictures, drawn in code so the program needs no
// image files: an illustration of a report page being set up, and a link
// between the two table lists of the relation question.
#include <QPixmap>
#include <QSize>

namespace setup {

QPixmap wizardIllustration(QSize size);
QPixmap linkPicture(QSize size);

} // namespace setup
