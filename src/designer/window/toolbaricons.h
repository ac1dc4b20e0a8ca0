#pragma once
// The toolbar images, drawn in code: 32 x 32 pixels on the window's grey.
#include <QIcon>
#include <QString>

namespace designer {

// The image for a button key ("Background", "Bold", "Left", "Landscape"...);
// an empty image for any other key.
QIcon toolbarIcon(const QString &key);

} // namespace designer
