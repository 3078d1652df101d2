#include "Pictures.h"

namespace tamrix {

namespace {

// The picture of one file name, kept once it has loaded.
struct KeptPicture
{
    const char *fileName;
    std::shared_ptr<fw::Picture> pic;

    std::shared_ptr<fw::Picture> get()
    {
        if (!pic)
            pic = fw::Picture::OpenFromApp(fileName);
        return pic;
    }
};

KeptPicture tamrixBig2{"TamrixBig2.png", nullptr};
KeptPicture tamrix2{"Tamrix2.png", nullptr};
KeptPicture tamrix48{"Tamrix48.png", nullptr};
KeptPicture quest{"Quest.png", nullptr};

} // namespace

std::shared_ptr<fw::Picture> TamrixBig2()
{
    return tamrixBig2.get();
}

std::shared_ptr<fw::Picture> Tamrix2()
{
    return tamrix2.get();
}

std::shared_ptr<fw::Picture> Tamrix48()
{
    return tamrix48.get();
}

std::shared_ptr<fw::Picture> Quest()
{
    return quest.get();
}

namespace detail {

void resetPictures()
{
    for (KeptPicture *kept : {&tamrixBig2, &tamrix2, &tamrix48, &quest})
        kept->pic.reset();
}

} // namespace detail

} // namespace tamrix
