#include "app/appicon.h"

#include <QSize>
#include <QString>

QIcon applicationIcon()
{
    // The 16 and 32 pixel pictures are drawn for their sizes, so each size is added for the
    // toolkit to choose rather than letting it scale the large one down.
    QIcon icon;
    for (const int size : { 16, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}
