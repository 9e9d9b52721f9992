#include "app/appicon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

QIcon applicationIcon()
{
    // The 16 and 32 pixel pictures are drawn for their sizes, so each size is added for the
    // toolkit to choose rather than letting it scale the large one down. Title bars and task
    // switchers use these sizes; the larger pictures are installed for the desktop's launchers
    // and are left out here, since every size of a window icon is decoded when a window opens.
    //
    // The pictures are read as what they are: asked to guess a file's format, the toolkit
    // loads every image-format plug-in of the system to look at it first.
    QIcon icon;
    for (const int size : { 16, 32, 48, 64 }) {
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
