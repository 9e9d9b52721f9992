#include "app/appicon.h"

#include "app/appiconpictures.h"

#include <QImage>
#include <QPixmap>

QIcon applicationIcon()
{
    // The 16 and 32 pixel pictures are drawn for their sizes, so each size is added for the
    // toolkit to choose rather than letting it scale the large one down. Title bars and task
    // switchers use these sizes; the larger pictures are installed for the desktop's launchers
    // and are left out here, since every size of a window icon is sent to the X server when a
    // window opens.
    //
    // The pixels are compiled in, already in the toolkit's raster format: decoding the PNGs
    // here cost a millisecond before the first window could open.
    QIcon icon;
    for (const AppIconPicture &picture : appIconPictures()) {
        const QImage image(reinterpret_cast<const uchar *>(picture.pixels), picture.size,
            picture.size, picture.size * int(sizeof(quint32)), QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
