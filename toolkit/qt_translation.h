#pragma once
// Qt's own texts (a message box's button, a field's context menu) in Chinese like every other
// text of the program, whatever the system's locale.

#include <QString>
#include <QStringList>

namespace toolkit {

// Loads Qt's Chinese translation, looking first in "translations" beside the program (where the
// Windows folder ships it), then in Qt's own translations folder. Call once, right after the
// application object is made. Returns the file it loaded, or an empty text if none was found.
QString installQtChinese();

// The same from the given folders, the first that holds the translation winning.
QString installQtChinese(const QStringList& folders);

}  // namespace toolkit
