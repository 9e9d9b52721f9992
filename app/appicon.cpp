// SPDX-License-Identifier: MIT
#include "app/appicon.h"

#include <QString>

QIcon applicationIcon()
{
    // The 16 and 32 pixel pictures are drawn for their pixel grids, so each size is given for
    // the toolkit to choose instead of scaling a large one down.
    QIcon icon;
    for (const int size : { 16, 32, 48, 64 })
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/" PX_APP_ID ".png").arg(size),
            QSize(size, size));
    return icon;
}
